// The in-level layer: the combat panel and its confirmation fill it.
#pragma once

#include "ui/HUD.h"

namespace rb {

class IngameHUD : public HUD<IngameHUD> {
  REBOUND_COMPONENT(IngameHUD)
};

}  // namespace rb
