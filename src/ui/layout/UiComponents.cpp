#include "ui/layout/UiComponents.h"

#include <set>

#include "platform/data/ComponentRegistry.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonExplorer.h"
#include "ui/ButtonSliderOnOff.h"
#include "ui/ButtonStatus.h"
#include "ui/ConfirmPopup.h"
#include "ui/HoldButton.h"
#include "ui/NotificationText.h"
#include "ui/ObjectsDisplay.h"
#include "ui/RewardItem.h"
#include "ui/RewardPopup.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"

namespace rb {

void UiComponents::RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  using R = ComponentRegistry;
  R::Register<ButtonBase>()
      .Field("clickScale", &ButtonBase::clickScale)
      .Field("invokeOnce", &ButtonBase::invokeOnce)
      .Field("interactable", &ButtonBase::interactable);
  R::Register<ButtonExplorer>()
      .Inherits<ButtonBase>()
      .Field("soundClickEnable", &ButtonExplorer::soundClickEnable)
      .Field("disableColor", &ButtonExplorer::disableColor)
      .Enum("disableType", &ButtonExplorer::disableType,
            std::map<std::string, DisableType>{{"NONE", DisableType::NONE},
                                               {"COLOR", DisableType::COLOR},
                                               {"MASK", DisableType::MASK},
                                               {"MATERIAL", DisableType::MATERIAL}});
  R::Register<ButtonStatus>().Inherits<ButtonBase>();
  R::Register<ButtonSliderOnOff>().Inherits<ButtonBase>().Field("isON", &ButtonSliderOnOff::isON);
  R::Register<HoldButton>().Field("interactable", &HoldButton::interactable);
  R::Register<RippleButton>()
      .Field("invokeOnce", &RippleButton::invokeOnce)
      .Field("activeScale", &RippleButton::activeScale)
      .Field("interactable", &RippleButton::interactable)
      .Field("playSoundClick", &RippleButton::playSoundClick);
  R::Register<ObjectsDisplay>()
      .Field("lstGameObject", &ObjectsDisplay::lstGameObject)
      .Field("indexSelect", &ObjectsDisplay::indexSelect);
  R::Register<NotificationText>()
      .Field("errorColor", &NotificationText::errorColor)
      .Field("infoColor", &NotificationText::infoColor);
  R::Register<ButtonBack>().Field("frame", &ButtonBack::frame);
  R::Register<ButtonClose>().Field("frame", &ButtonClose::frame);
  R::Register<TweenFrame>().Field("screenID", &TweenFrame::screenID);
  R::Register<ConfirmPopup>().Inherits<TweenFrame>();
  R::Register<RewardPopup>().Inherits<TweenFrame>().Field("defaultTitle",
                                                          &RewardPopup::defaultTitle);
  R::Register<RewardItem>();
}

bool UiComponents::IsButtonKind(const std::string& name) {
  static const std::set<std::string> kinds{"ButtonBase",        "ButtonExplorer", "ButtonStatus",
                                           "ButtonSliderOnOff", "HoldButton",     "RippleButton"};
  return kinds.count(name) > 0;
}

}  // namespace rb
