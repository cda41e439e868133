// A plain HUD for screens shared by every scene.
#pragma once

#include "ui/HUD.h"

namespace rb {

class CommonHUD : public HUD<CommonHUD> {
  REBOUND_COMPONENT(CommonHUD)
};

}  // namespace rb
