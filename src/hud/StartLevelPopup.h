// The level start popup: the level's number and a preview of its first rows, the booster panel,
// and play (or, after a rewarded video, play with 10 extra balls). Showing it builds the board
// behind it; the very first level starts at once.
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"

namespace rb {

class BoosterGroup;

class StartLevelPopup : public TweenFrame {
  REBOUND_COMPONENT(StartLevelPopup)

 public:
  static constexpr int kBonusBalls = 10;  // the bonus play's extra balls
  static constexpr int kBoosterTutorialLevel = 36;
  static constexpr float kPreviewSide = 786;  // canvas units
  static constexpr float kPreviewGrow = 1;    // real seconds
  static constexpr const char* kVideoPlacement = "bonusPlay";

  Handle<BoosterGroup> boosterGroup;
  Handle<GameObject> boosterDisplay;  // the booster introduction of the booster tutorial
  Handle<RippleButton> btnPlay;
  Handle<RippleButton> btnBonusPlay;
  Handle<RippleButton> btnClose;
  Handle<Text> levelText;
  Handle<Text> previewText;
  Handle<GameObject> cellTrans;        // holds the preview cells
  Handle<RectTransform> previewTrans;  // the preview's frame
  int level = 0;

  void Initialize();
  void UpdateUI();
  void ShowPreviewFrame();
  void CreatePreviewLevel(int level);
  void ShowTutorialBooster();
  void PlayGame();
  void StartGame();
  void PlayBonusGame();
  void OnClose();
  // The back key goes home, as the close button does.
  Frame* OnBack() override;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 private:
  void GrantBonusBalls();
  bool starting_ = false;
};

}  // namespace rb
