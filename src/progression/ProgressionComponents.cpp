// The progression's components for layouts.
#include "progression/ProgressionComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "player/ClaimItemView.h"
#include "progression/DailyMissionPopup.h"
#include "progression/DailyRewardPopup.h"
#include "progression/HomeFeatures.h"
#include "progression/HomeRoyalPass.h"
#include "progression/NoteNotifyView.h"
#include "progression/ProgressionScreens.h"
#include "progression/RateUsPopup.h"
#include "progression/RoyalPassPopup.h"
#include "progression/SpecialOfferPopup.h"
#include "ui/layout/UiComponents.h"

namespace rb {

// Tells the component registry which progression classes a layout may name, and which of their
// members it may set as plain fields or named enum values. The general UI components are
// registered by the same call, so a caller gets both sets at once. A new screen or widget needs
// its entry here before a layout can use it.
void RegisterProgressionComponents() {
  using R = ComponentRegistry;
  UiComponents::RegisterAll();
  R::Register<ClaimItemView>()
      .Field("icon", &ClaimItemView::icon)
      .Field("amountText", &ClaimItemView::amountText);
  // The strings are the spelling layouts use, so renaming one breaks the layouts that contain it.
  R::Register<ViewLevelRoyalPassPart>().Enum(
      "type", &ViewLevelRoyalPassPart::type,
      {{"Free", TypeRoyalPass::Free}, {"Royal", TypeRoyalPass::Royal}});
  R::Register<ViewlevelRoyalPass>();
  // Names the base class to the registry, as the other popups on TweenFrame do below.
  R::Register<RoyalPassPopup>().Inherits<TweenFrame>();
  R::Register<HomeRoyalPass>();
  R::Register<HomeFeatures>();
  R::Register<ViewDailyMission>();
  R::Register<DailyMissionPopup>().Inherits<TweenFrame>();
  R::Register<ViewDailyReward>();
  R::Register<DailyRewardPopup>().Inherits<TweenFrame>();
  R::Register<SpecialOfferPopup>().Inherits<TweenFrame>();
  R::Register<RateUsStart>();
  R::Register<RateUsStarts>();
  // Both store pages are fields, so they can be set from the layout without a change to the code.
  R::Register<RateUsPopup>()
      .Inherits<TweenFrame>()
      .Field("storePageAndroid", &RateUsPopup::storePageAndroid)
      .Field("storePageIPhone", &RateUsPopup::storePageIPhone);
  // Only these two kinds can be named. A view without the field keeps NotifyType::Null and finds
  // no node in the tree.
  R::Register<NoteNotifyView>().Enum("notifyType", &NoteNotifyView::notifyType,
                                     {{"NotifyMission", NotifyType::NotifyMission},
                                      {"NotifyRoyalPass", NotifyType::NotifyRoyalPass}});
  R::Register<ProgressionScreens>();
}

}  // namespace rb
