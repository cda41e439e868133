/*
 * Works out where a sprite lies: localRect sets the rectangle around the pivot, and bounds carries
 * its corners through the object's transform.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/Matrix2D.h"

namespace rb {

Rect SpriteRenderer::localRect() const {
  const Sprite& s = Sprites::Get(sprite);
  Vector2 sz = drawMode == SpriteDrawMode::Sliced ? size : s.worldSize();
  // A 2 × 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5), so the pivot falls on the local
  // origin.
  return {-s.pivot.x * sz.x, -s.pivot.y * sz.y, sz.x, sz.y};
}

Rect SpriteRenderer::bounds() const {
  Rect r = localRect();
  Matrix2D m = Matrix2D::FromTransform(transform());
  Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
                        m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  // Under rotation any corner can be the extreme one, so all four are compared.
  for (auto& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace rb
