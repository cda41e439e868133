/*
 * Registers colliders with Physics2D while they are enabled and derives their world shapes from
 * the transform. Moves and setters only mark the collider dirty; WorldGeometry computes the shape
 * afresh from current values at each call.
 */
#include "platform/Collider2D.h"

#include <cmath>

#include "platform/Physics2D.h"

namespace rb {

void Collider2D::Awake() {
  WatchTransform();
}
void Collider2D::OnEnable() {
  Physics2D::Register(this);
}
void Collider2D::OnDisable() {
  Physics2D::Unregister(this);
}
void Collider2D::OnTransformChanged() {
  Physics2D::MarkDirty(this);
}
void Collider2D::Refresh() {
  Physics2D::MarkDirty(this);
}
void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  Refresh();
}

ShapeGeometry BoxCollider2D::WorldGeometry() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  Vector2 c = t.TransformPoint(offset());
  // Mirrored objects have negative scale, hence the absolute values: size 2 at scale -3 gives a
  // half extent of 3. The box carries no angle, so rotation affects only its center.
  return BoxShape{c, {std::fabs(size_.x * s.x) / 2, std::fabs(size_.y * s.y) / 2}};
}

ShapeGeometry CircleCollider2D::WorldGeometry() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
  // 3) becomes 1.5.
  return CircleShape{t.TransformPoint(offset()),
                     radius_ * std::max(std::fabs(s.x), std::fabs(s.y))};
}

ShapeGeometry EdgeCollider2D::WorldGeometry() const {
  const Transform& t = transform();
  EdgeShape e;
  e.points.reserve(points_.size());
  // The offset is added in local space, so it is transformed along with the point.
  for (Vector2 p : points_) e.points.push_back(t.TransformPoint(p + offset()));
  return e;
}

}  // namespace rb
