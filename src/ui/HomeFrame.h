// The home tab: the play button with the newest unlocked level, the feature buttons (daily gift,
// daily missions, royal pass; each shows once the player is far enough and its feature has
// registered, see HomeLinks), the result of the last play, and the start-of-visit actions.
#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonStatus.h"
#include "ui/TweenFrame.h"

namespace rb {

class HomeFrame : public TweenFrame {
  REBOUND_COMPONENT(HomeFrame)

 public:
  // Levels the player must have unlocked before a feature button shows (0-based, exclusive).
  static constexpr int kDailyRewardAfter = 6;
  static constexpr int kRoyalPassAfter = 11;
  static constexpr int kDailyMissionAfter = 34;
  static constexpr float kActionDelay = 0.1f;  // real seconds from the show to the actions

  Handle<ButtonStatus> btnPlay;
  Handle<Text> cLevelText;
  Handle<GameObject> blackFrame;
  Handle<ButtonBase> homeRoyalPass;
  Handle<ButtonBase> dailyReward;
  Handle<ButtonBase> dailyMission;
  Handle<Text> txtResult;  // the last play's result
  Handle<Image> ballIcon;  // the ball in use
  Handle<Text> txtBall;    // its name

  void PlayGame();
  void ShowDailyReward();
  void ShowDailyMission();
  void ShowRoyalPass();
  void UpdateUI();
  void ActionFrame();

  // The line the home tab shows after a play ("LEVEL 3 CLEARED!"); empty clears it.
  static void SetLastResult(const std::string& text) { lastResult_ = text; }
  static const std::string& LastResult() { return lastResult_; }

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  Frame* OnBack() override { return this; }

 private:
  static inline std::string lastResult_;
};

}  // namespace rb
