// Collider components: boxes, circles and edges placed by their object's transform. Only
// colliders that are enabled on an active object take part in queries; the collider's layer and
// tag are its object's.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/physics/Shape.h"

namespace rb {

// Geometry goes through setters, so a change reaches the queries at once.
class Collider2D : public Component {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The component that answers for what reaches this collider (a brick for its collider), so
  // a cast that hits it gets there without searching the object's components. Set by that
  // component; not copied with the collider.
  Component* hitReceiver() const { return hitReceiver_.get(); }
  void SetHitReceiver(Component* receiver) { hitReceiver_ = receiver; }

  ShapeId shapeId() const { return shape_; }
  bool IsInWorld() const { return shape_.IsValid(); }
  // The shape in world coordinates, as queries see it.
  virtual ShapeGeometry WorldGeometry() const = 0;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Component(other), offset_(other.offset_) {}
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  friend class Physics2D;
  Vector2 offset_;
  Handle<Component> hitReceiver_;
  ShapeId shape_;
  bool dirty_ = false;
  bool listed_ = false;  // in Physics2D's list of placed colliders
  int syncedLayer_ = 0;
  std::string syncedTag_;
};

class BoxCollider2D final : public Collider2D {
  REBOUND_COMPONENT(BoxCollider2D)
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    Refresh();
  }
  ShapeGeometry WorldGeometry() const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
  REBOUND_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    Refresh();
  }
  ShapeGeometry WorldGeometry() const override;

 private:
  float radius_ = 0.5f;
};

class EdgeCollider2D final : public Collider2D {
  REBOUND_COMPONENT(EdgeCollider2D)
 public:
  const std::vector<Vector2>& points() const { return points_; }  // local
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    Refresh();
  }
  ShapeGeometry WorldGeometry() const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace rb
