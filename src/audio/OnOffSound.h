// A stand-alone sound toggle: one button that flips the sound effects, and two groups of
// looks, one shown while sound is on and one while it is off.
#pragma once

#include "platform/Component.h"
#include "ui/NodeBinder.h"
#include "ui/RippleButton.h"

namespace rb {

class OnOffSound : public Component, public IBindsNodes {
  REBOUND_COMPONENT(OnOffSound)

 public:
  Handle<GameObject> soundOnGroup;
  Handle<GameObject> soundOffGroup;
  Handle<RippleButton> changeStateButton;

  void OnChangeState();
  // Shows the group for `on`.
  void ShowGroups(bool on);

  void BindFields(NodeBinder& b) override {
    b.Bind("soundOnGroup", soundOnGroup)
        .Bind("soundOffGroup", soundOffGroup)
        .Bind("changeStateButton", changeStateButton);
  }

 protected:
  void Awake() override;
};

}  // namespace rb
