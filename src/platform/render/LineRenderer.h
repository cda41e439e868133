// A polyline with widths and colours blended from start to end, drawn with a material whose
// values the backend reads (the dotted guide line draws "_RepeatCount" dots along its length).
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace rb {

class LineRenderer final : public Renderer {
  REBOUND_COMPONENT(LineRenderer)

 public:
  bool useWorldSpace = true;  // false: the points are in the object's local space
  float startWidth = 0.1f;    // world units
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  Material material;

  int positionCount() const { return int(positions_.size()); }
  // Grows or shrinks the list; new points are at the origin.
  void SetPositionCount(int count);
  // An index out of range is logged and ignored (GetPosition gives zero).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& positions() const { return positions_; }

  // The points in world space, whatever useWorldSpace says.
  std::vector<Vector2> WorldPositions() const;
  // Total length of the polyline in world units.
  float WorldLength() const;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace rb
