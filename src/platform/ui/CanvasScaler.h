// Scales a screen-space canvas so layouts made for the reference resolution fit any screen,
// matching the width, the height or a blend of both.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Screen.h"

namespace rb {

class CanvasScaler final : public Component {
  REBOUND_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  // ConstantPixelSize: screen pixels per canvas unit
  Vector2 referenceResolution{float(Screen::kReferenceWidth), float(Screen::kReferenceHeight)};
  float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height, blended in between

  // Screen pixels per canvas unit for the current screen; 1 for values that make no sense.
  float ComputeScaleFactor() const;
};

}  // namespace rb
