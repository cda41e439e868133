// The size of the surface the game draws on, in pixels, with its density and the safe area
// that notches and rounded corners leave free. Backends set it; headless runs keep the default.
#pragma once

#include "platform/Math.h"

namespace rb {

class Screen {
 public:
  // The resolution the art and layouts are made for; also the headless default.
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 2160;
  static constexpr float kDefaultDpi = 400;

  static int width();
  static int height();
  static float dpi();
  // In pixels, origin at the bottom-left corner like every screen position of the engine layer.
  static Rect safeArea();

  // A size below one pixel (or not finite) is logged and ignored. The safe area becomes the
  // whole screen again: a backend that knows better sets it after the resolution.
  static void SetResolution(int width, int height, float dpi = kDefaultDpi);
  // Clipped to the screen.
  static void SetSafeArea(Rect area);
  // Back to 1080 × 2160 at the default density, safe area the whole screen.
  static void Reset();
};

}  // namespace rb
