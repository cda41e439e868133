#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace rb {

float CanvasScaler::ComputeScaleFactor() const {
  float s = 1;
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    s = scaleFactor;
  } else if (referenceResolution.x > 0 && referenceResolution.y > 0) {
    // Blend in log space, so matching halfway between a 2× wider and a 2× taller screen is 1.
    float w = std::log2(Screen::width() / referenceResolution.x);
    float h = std::log2(Screen::height() / referenceResolution.y);
    s = std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
  }
  return (std::isfinite(s) && s > 0) ? s : 1;
}

}  // namespace rb
