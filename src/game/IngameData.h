// Values the menus set before a play, and constants of the play field.
#pragma once

#include "core/SharedTypes.h"

namespace rb {

struct IngameData {
  static inline GameMode currentGameMode = GameMode::Normal;
  static inline float Unit = 1;  // board scale; 1.2 once the camera is resized
  static constexpr int ScreenWidthBase = 1080;
  static constexpr int ScreenHighBase = 2160;
  static inline int currentZoneIndex = 0;
};

// The play field in world units; nothing reads these yet.
struct ConfigIngameData {
  static inline float borderH = 27;
  static inline float borderW = 20;
  static constexpr float offsetBorder = 5;
};

}  // namespace rb
