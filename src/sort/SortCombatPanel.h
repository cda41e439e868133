// The sort scene's panel, always on screen over the board: the level number, the pause and
// level-list buttons, the offer of an extra tube (100 coins or a rewarded video), undo, the hints
// of the first two levels, and one tap area per tube ("tube0", "tube1", ...) laid over the board.
// It starts the mode's level when it starts and lays the tubes out at every level set-up.
#pragma once

#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"

namespace rb {

class SortController;
class SortTubeButton;
class SortTubeGrid;

class SortCombatPanel final : public TweenFrame {
  REBOUND_COMPONENT(SortCombatPanel)

 public:
  static constexpr float kHintDelay = 0.5f;  // real seconds after the set-up
  static constexpr const char* kHintSelect = "Click to Select Ball";
  static constexpr const char* kHintMove = "Click to Move Ball";
  static constexpr const char* kHintSameColour =
      "Only SAME COLOR Ball\ncan be place on top of each other";
  static constexpr float kHandRest = 120;     // the hand's height over the hint text
  static constexpr float kHandRise = 100;     // how far it moves up and back
  static constexpr float kHandStroke = 0.5f;  // seconds each way

  Handle<RippleButton> addPipeByCoin;
  Handle<RippleButton> addPipeByAds;
  Handle<RippleButton> pauseButton;
  Handle<RippleButton> levelButton;
  Handle<RippleButton> btnUndo;
  Handle<Text> txtLevel;
  Handle<Text> txtUndo;
  Handle<Text> txtTutorial;    // its first child is the pointing hand
  Handle<SortTubeGrid> group;  // the board's tube grid, taken from the controller at start
  Handle<GameObject> addTubeGroup;
  Handle<CanvasGroup> coinLook;    // dims the coin button while the player cannot pay
  Handle<GameObject> tubeButtons;  // holds the tubes' tap areas
  int step = 0;                    // the hint step of the first level (0 select, 1 move)
  float realHeight = 600;          // the hint's distance below its tube, in screen pixels

  void AddTubeByCoin();
  void AddTubeByAds();
  void OpenPausePopup();
  void OpenLevelPopup();
  void Undo();
  void UpdateAddTubeStatus(bool status);
  // Each level set-up: the offer, the level number, the tubes' layout, the hints.
  void UpdateLevel();
  void UpdateText();
  void UpdateTube();
  // The first level's first tube was tapped: the next hint.
  void Tutorial();
  // The tap areas over the tubes, as the board lays them out now.
  void PlaceTubeButtons();
  // Shows `text` under tube `tubeIndex`, with the moving hand when `hand`.
  void ShowHint(const std::string& text, int tubeIndex, bool hand);
  void HideHint();

  // The back key pauses the game.
  Frame* OnBack() override;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine HintAfter(float seconds, int level);
  void RefreshButtons();
  SortController* Controller() const;

  std::vector<Handle<SortTubeButton>> tubeAreas_;
  RoutineHandle hintRoutine_;
  TweenHandle handMove_;
  bool listening_ = false;
};

}  // namespace rb
