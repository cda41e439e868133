/*
 * Works out where a frame of fixed aspect sits inside an output of any size, and converts points
 * between the two. Fit sets position, size and scale together and the other methods rely on what
 * it left, so a box that was never fitted has scale 0 and contains no point.
 */
#include "sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace rb::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int referenceWidth,
                         int referenceHeight) {
  Letterbox box;
  box.referenceWidth = referenceWidth;
  box.referenceHeight = referenceHeight;
  if (outputWidth <= 0 || outputHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0)
    return box;
  // Integer cross-multiplication decides which side touches, so an exact fit has no bar of
  // one pixel from rounding.
  const long long wide = static_cast<long long>(outputWidth) * referenceHeight;
  const long long tall = static_cast<long long>(outputHeight) * referenceWidth;
  // A 1920 x 1080 output with a 1080 x 2160 frame compares 4147200 with 1166400: the height stays
  // 1080, the width becomes 1166400 / 2160 = 540, the scale 0.5 and x 690.
  if (wide >= tall) {  // too wide: bars left and right
    box.height = outputHeight;
    box.width = static_cast<int>(tall / referenceHeight);
    box.scale = static_cast<float>(outputHeight) / referenceHeight;
  } else {  // too tall: bars above and below
    box.width = outputWidth;
    box.height = static_cast<int>(wide / referenceWidth);
    box.scale = static_cast<float>(outputWidth) / referenceWidth;
  }
  box.width = std::max(box.width, 1);
  box.height = std::max(box.height, 1);
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

Vector2 Letterbox::ToReference(Vector2 output) const {
  // An empty fit has scale 0, which must not reach the divisions.
  if (scale <= 0) return {0, 0};
  float rx = (output.x - x) / scale;
  float ry = (output.y - y) / scale;
  return {std::clamp(rx, 0.f, static_cast<float>(referenceWidth)),
          std::clamp(ry, 0.f, static_cast<float>(referenceHeight))};
}

Vector2 Letterbox::ToOutput(Vector2 reference) const {
  return {x + reference.x * scale, y + reference.y * scale};
}

bool Letterbox::Contains(Vector2 output) const {
  // The right and bottom edges are exclusive.
  return output.x >= x && output.x < x + width && output.y >= y && output.y < y + height;
}

}  // namespace rb::sdl
