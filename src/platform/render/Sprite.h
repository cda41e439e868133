// Sprite records by name: the picture's size, density, pivot and 9-slice border. The backend
// that owns the pictures registers them; game code only names them.
#pragma once

#include <string>

#include "platform/Math.h"

namespace rb {

struct SpriteBorder {  // pixels kept unstretched by 9-slicing
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
  std::string name;
  Vector2 pixelSize{100, 100};
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};  // 0..1 of the picture
  SpriteBorder border;

  Vector2 worldSize() const { return pixelSize / pixelsPerUnit; }
  float aspect() const { return pixelSize.y > 0 ? pixelSize.x / pixelSize.y : 1; }
};

class Sprites {
 public:
  // Pixels per unit of UI canvases: a sprite of this density shows one pixel per canvas unit.
  static constexpr float kReferencePixelsPerUnit = 100;

  // Replaces an earlier record of the same name. Sizes and densities that are not positive are
  // logged and replaced by the default square's.
  static void Register(const std::string& name, Vector2 pixelSize, float pixelsPerUnit = 100,
                       Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
  // The same with the size given in world units (pixels = size × pixelsPerUnit).
  static void RegisterWorldSize(const std::string& name, Vector2 worldSize,
                                float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f},
                                SpriteBorder border = {});
  static bool Has(const std::string& name);
  // The record of `name`. An unknown name gives the default square (100 px at 100 per unit,
  // pivot in the middle) under that name, with one log line per name.
  static const Sprite& Get(const std::string& name);
  static void Clear();
};

}  // namespace rb
