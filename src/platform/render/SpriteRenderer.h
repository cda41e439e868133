// A sprite drawn in the world at its object's transform, tinted, flipped and optionally
// 9-sliced to a size of its own.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace rb {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer final : public Renderer {
  REBOUND_COMPONENT(SpriteRenderer)

 public:
  std::string sprite;  // empty: nothing is drawn
  Color color = Color::white();
  bool flipX = false;  // mirror the picture inside its rectangle
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size{1, 1};  // world units; used by Sliced (Simple uses the sprite's own size)
  Material material;   // style "additive": the picture adds its light to what lies below

  // The drawn rectangle in the object's local space, placed by the sprite's pivot.
  Rect localRect() const;
  // The world-space box around the drawn rectangle.
  Rect bounds() const;
};

}  // namespace rb
