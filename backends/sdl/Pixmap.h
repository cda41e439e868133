// A CPU picture in RGBA8 with the few anti-aliased shapes our generated art is made of (rounded
// boxes, discs, rings, polygons and soft glows). Textures are made from these at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace rb::sdl {

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Rgba From(uint32_t rgba) {
    return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
            static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
  }
  static Rgba Mix(Rgba x, Rgba y, float t);
  Rgba Scaled(float brightness) const;  // keeps alpha
  Rgba WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

class Pixmap {
 public:
  Pixmap() = default;
  Pixmap(int width, int height, Rgba fill = {0, 0, 0, 0});

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // rows top to bottom
  Rgba At(int x, int y) const;

  // Shapes take pixel coordinates (top-left origin); coverage from the signed distance gives one
  // pixel of anti-aliasing.
  // Source-over blend of `c` at coverage `coverage` (0..1).
  void Blend(int x, int y, Rgba c, float coverage);

  void FillRoundedRect(float x, float y, float w, float h, float radius, Rgba color);
  // Vertical gradient from `top` to `bottom`.
  void FillRoundedRectGradient(float x, float y, float w, float h, float radius, Rgba top,
                               Rgba bottom);
  void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                         Rgba color);
  void FillCircle(float cx, float cy, float r, Rgba color);
  // A lit sphere: `base` in the middle, lighter towards the top-left highlight, darker rim.
  void FillSphere(float cx, float cy, float r, Rgba base);
  void StrokeCircle(float cx, float cy, float r, float thickness, Rgba color);
  // Alpha falls from `color.a` at the centre to 0 at `r` (smooth).
  void FillGlow(float cx, float cy, float r, Rgba color);
  // A convex or concave polygon (even-odd), coordinates in pixels.
  void FillPolygon(const std::vector<Vector2>& points, Rgba color);
  // The part (x, y, w, h) of this picture at `outW` x `outH`: each pixel the alpha-weighted mean
  // of what it covers when shrinking, a bilinear blend when growing.
  Pixmap Resampled(int x, int y, int w, int h, int outW, int outH) const;

  // Gives fully transparent pixels next to drawn ones the colour of their drawn neighbours
  // (alpha stays 0), so filtering that blends across an edge does not pull in black.
  void BleedEdges(int passes = 2);

  // Half the size in each direction, each pixel the alpha-weighted mean of four: the next
  // level of a texture's mip chain, so small drawings stay smooth on any renderer.
  Pixmap Downsampled() const;

  void FillRect(float x, float y, float w, float h, Rgba color) {
    FillRoundedRect(x, y, w, h, 0, color);
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace rb::sdl
