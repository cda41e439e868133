// Placed next to a button inside a frame: a click goes back in the frame's HUD (ButtonBack: the
// HUD's Back, which closes whatever frame is on top of it) or closes the frame itself
// (ButtonClose, animated).
#pragma once

#include "platform/Component.h"
#include "ui/ButtonBase.h"
#include "ui/Frame.h"
#include "ui/HUD.h"

namespace rb {

class ButtonFrameAction : public Component {
 public:
  Handle<Frame> frame;  // found among the parents when left unset

 protected:
  virtual void Act(HUDBase& hud, Frame& owner) = 0;
  void Start() override;
  void OnDestroy() override;

 private:
  void Clicked();
};

class ButtonBack final : public ButtonFrameAction {
  REBOUND_COMPONENT(ButtonBack)
 protected:
  void Act(HUDBase& hud, Frame&) override { hud.Back(); }
};

class ButtonClose final : public ButtonFrameAction {
  REBOUND_COMPONENT(ButtonClose)
 protected:
  void Act(HUDBase& hud, Frame& owner) override { hud.Hide(&owner); }
};

}  // namespace rb
