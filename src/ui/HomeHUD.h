// The home layer: the home tabs fill it.
#pragma once

#include "ui/HUD.h"

namespace rb {

class HomeHUD : public HUD<HomeHUD> {
  REBOUND_COMPONENT(HomeHUD)
};

}  // namespace rb
