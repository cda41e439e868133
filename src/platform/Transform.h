// Placement of a scene object: local position, scale and rotation about z, composed with the
// parent's into world values. World values are cached and recomputed when an ancestor moves.
// Under a canvas the UI layout places the object instead (see RectTransform.h): positions then
// say where it is drawn, and a UI element's local position is its pivot in the parent's
// rectangle, read from and written to its anchoredPosition.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace rb {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);
  // SetLocalPosition for an object no layout places (nothing under a canvas), without looking
  // for one: for what moves every frame, like a flying ball.
  void SetUnlaidLocalPosition(Vector3 p) {
    localPosition_ = p;
    if (!dirty_) MarkDirty();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  float localEulerZ() const { return localEulerZ_; }  // degrees
  void SetLocalEulerZ(float degrees);

  Vector3 position() const;
  void SetPosition(Vector3 p);
  float eulerZ() const;  // degrees
  void SetEulerZ(float degrees);
  Vector3 lossyScale() const;

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector2 TransformDirection(Vector2 local) const;  // rotation only
  Vector2 up() const;
  Vector2 right() const;
  // Turns the object so that its up axis points along `direction`.
  void SetUp(Vector2 direction);

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A descendant by '/'-separated path of names ("Board/Row 3"), or nullptr.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

 private:
  friend class GameObject;
  struct Affine {                      // world = m * local + t
    float a = 1, b = 0, c = 0, d = 1;  // columns: (a, c) is the image of x, (b, d) of y
    float tx = 0, ty = 0, tz = 0;
    float rotation = 0;
    Vector3 scale{1, 1, 1};
  };
  const Affine& World() const;
  const Affine& LaidOutWorld() const;  // under a canvas: from the layout, not cached
  void MarkDirty();

  GameObject* owner_;
  Vector3 localPosition_{0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  float localEulerZ_ = 0;
  mutable Affine world_;
  mutable bool dirty_ = true;
};

}  // namespace rb
