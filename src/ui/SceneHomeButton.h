// The way home from a scene that is not the main one (the sort puzzle, until its own screens
// come): the button, or the back key while no popup is open, loads the main scene behind the
// loader's cover.
#pragma once

#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

class SceneHomeButton : public Component, public IBindsNodes {
  REBOUND_COMPONENT(SceneHomeButton)

 public:
  Handle<ButtonBase> btnHome;

  void GoHome();

  void BindFields(NodeBinder& b) override { b.Bind("btnHome", btnHome); }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool leaving_ = false;
};

}  // namespace rb
