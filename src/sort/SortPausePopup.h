// The sort game's pause popup: the level being played, resume, restart, the level list, the
// settings and the way home (the last two behind the sort HUD's confirmation).
#pragma once

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

class SortPausePopup final : public TweenFrame {
  REBOUND_COMPONENT(SortPausePopup)

 public:
  // The confirmations' questions, under a short title in the popup's header.
  static constexpr const char* kQuitTitle = "QUIT";
  static constexpr const char* kQuitQuestion = "Do you want to quit the game?";
  static constexpr const char* kRestartTitle = "RESTART";
  static constexpr const char* kRestartQuestion = "Do you want to restart the game?";

  Handle<Text> levelText;
  Handle<ButtonBase> openLevelSelection;
  Handle<ButtonBase> resumeButton;
  Handle<ButtonBase> homeButton;
  Handle<ButtonBase> replayButton;
  Handle<ButtonBase> btnSetting;

  void OpenLevelSelection();
  void OnResume();
  void OnClose();
  void OnHome();
  void OnReplay();
  void OpenSettings();
  // The back key leaves the popup open.
  Frame* OnBack() override { return this; }

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
};

}  // namespace rb
