// Fits the game's portrait reference frame (1080 x 2160) into a window of any shape: the largest
// centred rectangle of the reference aspect, with bars on the two other sides.
#pragma once

#include "platform/Math.h"

namespace rb::sdl {

constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 2160;

struct Letterbox {
  // The picture inside the output, in output pixels (top-left origin, y down).
  int x = 0, y = 0, width = 0, height = 0;
  float scale = 0;  // output pixels per reference pixel

  // `outputWidth`/`outputHeight` are drawable pixels (on high-DPI screens more than the window's
  // points). An empty output gives an empty box with scale 0.
  static Letterbox Fit(int outputWidth, int outputHeight, int referenceWidth = kReferenceWidth,
                       int referenceHeight = kReferenceHeight);

  // Output pixels to reference pixels (top-left origin); points in the bars clamp to the edge.
  Vector2 ToReference(Vector2 output) const;
  Vector2 ToOutput(Vector2 reference) const;
  bool Contains(Vector2 output) const;

  int referenceWidth = kReferenceWidth;
  int referenceHeight = kReferenceHeight;
};

}  // namespace rb::sdl
