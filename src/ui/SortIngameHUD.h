// The sort mode's in-level layer: its panel and confirmation fill it.
#pragma once

#include "ui/HUD.h"

namespace rb {

class SortIngameHUD : public HUD<SortIngameHUD> {
  REBOUND_COMPONENT(SortIngameHUD)
};

}  // namespace rb
