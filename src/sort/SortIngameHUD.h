// The sort scene's interface layer: the combat panel (always on screen), the pause, result and
// level-list popups, and a confirmation of its own (HUDBase::ShowConfirm). It is also what the
// puzzle calls above it: it opens the result popup, puts notices on the notice line and plays
// rewarded videos through the ad logic.
#pragma once

#include <functional>
#include <string>

#include "sort/SortLinks.h"
#include "ui/HUD.h"

namespace rb {

class SortCombatPanel;

class SortIngameHUD final : public HUD<SortIngameHUD>,
                            public ISortResultPopup,
                            public ISortNotice,
                            public ISortRewardedVideo {
  REBOUND_COMPONENT(SortIngameHUD)

 public:
  // The placement the extra tube's videos are reported under.
  static constexpr const char* kVideoPlacement = "sortExtraTube";

  Handle<SortCombatPanel> combat;  // the panel's working copy, once it is shown
  // >= 0: the panel opens this level instead of the mode's current one (a developer start).
  int startLevel = -1;

  // The panel stays on screen whatever asks it to hide (HideAll closes the popups only).
  using HUDBase::Hide;
  Frame* Hide(Frame* frame, Callback onCompleted = {}, bool instant = false) override;

  void ShowSortResult() override;
  void ShowInfo(const std::string& text) override;
  void ShowRewardVideo(std::function<void()> onSuccess) override;

 protected:
  void OnAwake() override;
  void StartStep() override;
};

}  // namespace rb
