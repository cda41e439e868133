/*
 * Stores the points of a polyline and derives its world positions and length from them. Indexed
 * access is checked against the current count, so the count has to be set before the points.
 */
#include "platform/render/LineRenderer.h"

#include <string>

#include "platform/Debug.h"

namespace rb {

// A negative count empties the list; points below the new count keep their values.
void LineRenderer::SetPositionCount(int count) {
  positions_.resize(count > 0 ? count : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("[LineRenderer] " + name() + ": SetPosition(" + std::to_string(index) +
                    ") with " + std::to_string(positionCount()) + " points; ignored");
    return;
  }
  positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("[LineRenderer] " + name() + ": GetPosition(" + std::to_string(index) +
                    ") with " + std::to_string(positionCount()) + " points");
    return {};
  }
  return positions_[index];
}

std::vector<Vector2> LineRenderer::WorldPositions() const {
  std::vector<Vector2> out;
  out.reserve(positions_.size());
  // With no game object there is no transform to apply, so points pass through unchanged.
  for (auto& p : positions_)
    out.push_back(useWorldSpace || !gameObject() ? Vector2(p)
                                                 : Vector2(transform().TransformPoint(p)));
  return out;
}

float LineRenderer::WorldLength() const {
  auto points = WorldPositions();
  float length = 0;
  // Points (0,0), (3,4), (3,10) give 5 + 6 = 11; fewer than two give 0.
  for (size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace rb
