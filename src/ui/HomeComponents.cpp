/*
 * Pairs component types with the field names through which their members can be set, once the
 * shared UI components are registered.
 */
#include "ui/HomeComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/RecyclingList.h"
#include "ui/BarNav.h"
#include "ui/HomeFrame.h"
#include "ui/HomeHUD.h"
#include "ui/LevelFrameRecycle.h"
#include "ui/LogoScene.h"
#include "ui/ModeFrame.h"
#include "ui/SceneLoader.h"
#include "ui/ScrollViewRecycle.h"
#include "ui/TopPage.h"
#include "ui/Transition.h"
#include "ui/ViewLevel.h"
#include "ui/layout/UiComponents.h"

namespace rb {

void RegisterHomeComponents() {
  UiComponents::RegisterAll();
  using R = ComponentRegistry;
  R::Register<SceneLoader>().Field("duration", &SceneLoader::duration);
  R::Register<Transition>()
      .Field("maskColor", &Transition::maskColor)
      .Field("fadeDuration", &Transition::fadeDuration);
  R::Register<LogoScene>()
      .Field("duration", &LogoScene::duration)
      .Field("nextSceneIndex", &LogoScene::nextSceneIndex);
  // HUDManager sorts by this value when the HUD is enabled, so it has to be set before then.
  R::Register<HomeHUD>().Field("order", &HomeHUD::order);
  // The string is the lookup key and the member pointer its target. The spelling must stay equal
  // to the one used in the data, whatever the member is called.
  R::Register<BarNavs>().Field("idDefaul", &BarNavs::idDefaul);
  R::Register<BarNav>()
      .Field("idTab", &BarNav::idTab)
      .Field("clrActive", &BarNav::clrActive)
      .Field("clrUnActive", &BarNav::clrUnActive);
  R::Register<TopPage>();
  // No fields are listed because the frame's handles are bound to nodes in BindFields.
  R::Register<HomeFrame>().Inherits<TweenFrame>();
  R::Register<LevelFrameRecycle>().Inherits<TweenFrame>();
  R::Register<ScrollViewRecycle>();
  R::Register<RecyclingList>()
      .Field("spacing", &RecyclingList::spacing)
      .Field("extraRows", &RecyclingList::extraRows);
  R::Register<ViewLevel>();
  R::Register<ModeFrame>().Inherits<TweenFrame>();
  R::Register<ViewMode>();
}

}  // namespace rb
