// The end of a play: win or loss, the stars won (each flies in), the score, and the ways out:
// the next level, home, a restart, or a restart with 10 extra balls after a video. A win
// unlocks the next level. Classic games show the turns reached and the best.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

// The entrance of one star: it fades in, turns half a circle and shrinks from five times its
// size to 1.1 times, in 0.35 s of real time.
class StarResultEffect : public Component {
  REBOUND_COMPONENT(StarResultEffect)

 public:
  static constexpr float kSeconds = 0.35f;
  void StartEffect(GameObject& star);
};

class ResultPopup : public TweenFrame {
  REBOUND_COMPONENT(ResultPopup)

 public:
  static constexpr float kStarWait = 0.2f;     // real seconds before each star
  static constexpr float kEffectWait = 0.15f;  // real seconds from a star to its sparkle
  static constexpr const char* kVideoPlacement = "replayWithAds";

  Handle<ButtonBase> nextLevelButton;
  Handle<ButtonBase> homeButton;
  Handle<ButtonBase> replayButton;
  Handle<ButtonBase> replayWithAdsButton;
  Handle<Text> levelText;
  Handle<Text> scoreText;
  Handle<Text> failText;
  std::array<Handle<GameObject>, 3> stars;
  std::array<Handle<ParticleSystem>, 3> starEffects;  // entries may be empty
  Handle<rb::StarResultEffect> StarResultEffect;
  Handle<GameObject> classicInfo, basicInfo, classicFooter, basicFooter;
  Handle<Text> pointValue;
  Handle<Text> highScoreValue;
  Handle<ButtonBase> classichomeButton;
  Handle<ButtonBase> classicreplayButton;
  bool isWin = false;

  void InitData(bool isWin);
  void UpdateUI();
  void UpdateData();
  void OnClose();
  void OnNextLevel();
  void OnGotoHome();
  void OnReplay();
  void ClassicOnReplay();
  void OnReplayWithAds();
  void ShowNativeAds() {}
  // The back key closes nothing here.
  Frame* OnBack() override { return this; }
  int StarsShown() const;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 private:
  Routine ShowStar(int count);
  void Ask(const char* question, void (ResultPopup::*then)());
  void Home();
  void StartPopup();
  void NewClassicGame();
  RoutineHandle starRoutine_;
};

}  // namespace rb
