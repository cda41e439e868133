/*
 * Fills the component registry in one pass, giving some types named fields or a base type to
 * inherit from.
 */
#include "hud/HudComponents.h"

#include "hud/CombatPanel.h"
#include "hud/PausePopup.h"
#include "hud/ProgressFillAmountBase.h"
#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "hud/TopPageInGame.h"
#include "platform/data/ComponentRegistry.h"
#include "powerups/BoosterGroup.h"
#include "powerups/PowerupGroup.h"
#include "shooting/SliderController.h"
#include "ui/TweenFrame.h"

namespace rb {

void RegisterHudComponents() {
  // The flag lives as long as the process and is set before the first registration, so a second
  // call returns without registering anything twice.
  static bool done = false;
  if (done) return;
  done = true;
  using R = ComponentRegistry;
  R::Register<CombatPanel>().Field("screenID", &CombatPanel::screenID);
  R::Register<ProgressFillAmountBase>().Field("speed", &ProgressFillAmountBase::speed);
  // The base type is registered just above, with its speed field; the popups below name
  // TweenFrame, which is not registered in this function.
  R::Register<StarProgress>().Inherits<ProgressFillAmountBase>();
  R::Register<PowerupGroup>();
  R::Register<BoosterGroup>();
  R::Register<SliderController>().Field("slider", &SliderController::slider);
  R::Register<PausePopup>().Inherits<TweenFrame>();
  R::Register<StartLevelPopup>().Inherits<TweenFrame>();
  R::Register<RevivePopup>().Inherits<TweenFrame>();
  R::Register<ResultPopup>().Inherits<TweenFrame>();
  R::Register<StarResultEffect>();
  R::Register<TopPageInGame>();
  R::Register<FightNotify>()
      .Field("_rect1", &FightNotify::_rect1)
      .Field("_rect2", &FightNotify::_rect2);
}

}  // namespace rb
