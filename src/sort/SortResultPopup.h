// The popup after a sort level is won: the level, the next level, replay and the way home (the
// last two behind the popup HUD's confirmation).
#pragma once

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

class SortResultPopup final : public TweenFrame {
  REBOUND_COMPONENT(SortResultPopup)

 public:
  Handle<ButtonBase> nextLevelButton;
  Handle<ButtonBase> homeButton;
  Handle<ButtonBase> replayButton;
  Handle<Text> levelText;

  void OnNextLevel();
  void OnGotoHome();
  void OnReplay();
  // The back key leaves the result up: the board behind it is won and takes no taps.
  Frame* OnBack() override { return this; }

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 private:
  void Close();
};

}  // namespace rb
