// The panel layer (the sort mode's panel): nothing is prepared at start, and the back key never
// closes its last open frame.
#pragma once

#include "ui/HUD.h"

namespace rb {

class PanelHUD : public HUD<PanelHUD> {
  REBOUND_COMPONENT(PanelHUD)

 public:
  void Back() override {
    if (GetActiveFrameCount() != 1) HUDBase::Back();
  }

 protected:
  void StartStep() override {}
};

}  // namespace rb
