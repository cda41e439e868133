// The in-level layer: the combat panel, the pause popup and the layer's own yes/no question
// (HUDBase::ShowConfirm).
#pragma once

#include "ui/HUD.h"

namespace rb {

class IngameHUD : public HUD<IngameHUD> {
  REBOUND_COMPONENT(IngameHUD)

 public:
  Handle<GameObject> BlackFrame;  // a full-screen cover
};

}  // namespace rb
