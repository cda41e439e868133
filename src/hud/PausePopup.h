// The pause popup of the in-level layer: time stands still while it is open; resume, the ball
// screen, home (the play is abandoned) and restart.
#pragma once

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

class PausePopup : public TweenFrame {
  REBOUND_COMPONENT(PausePopup)

 public:
  static constexpr const char* kQuitQuestion = "Do you want to quit the game?";
  static constexpr const char* kRestartQuestion = "Do you want to restart the game?";

  Handle<ButtonBase> onClose;
  Handle<Text> levelText;
  Handle<ButtonBase> openShopBall;
  Handle<ButtonBase> resumeButton;
  Handle<ButtonBase> homeButton;
  Handle<ButtonBase> replayButton;

  void UpdateUI();
  void OnResume();
  void OnClose();
  void OpenShopBall();
  void OnHome();
  void OnReplay();
  // The back key closes nothing here.
  Frame* OnBack() override { return this; }

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
};

}  // namespace rb
