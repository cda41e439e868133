// Placement of a scene object: local position, scale and rotation about z, composed with the
// parent's into world values. World values are cached and recomputed when an ancestor moves.
// Under a canvas the UI layout places the object instead (see RectTransform.h): positions then
// say where it is drawn, and a UI element's local position is its pivot in the parent's
// rectangle, read from and written to its anchoredPosition.
//
// Reads are far more frequent than changes: the world placement of an object outside the UI is
// kept until its chain changes (its own or an ancestor's local values, or a new parent), and the
// reads that find it kept are inline (some are defined at the end of GameObject.h, as they need
// the object).
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace rb {

class GameObject;

class Transform {
 public:
  // Moves an object every frame without writing its position (a flying ball). It tells the
  // object once that it moved (MovedBy); the object's next read asks it where the object is, and
  // the object lets go of it once read or written, so the mover tells it of its next move. Reads
  // are rare next to moves: in a headless run, only the end of a leg looks at a flying ball.
  class Mover {
   public:
    // Where the object stands now, in its parent's space.
    virtual Vector3 MovedLocalPosition() const = 0;
    // The object no longer asks (it was read or written): its next move must be told.
    virtual void Released() const = 0;

   protected:
    ~Mover() = default;
  };

  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  inline Vector3 localPosition() const;
  inline void SetLocalPosition(Vector3 p);
  // SetLocalPosition for an object no layout places (nothing under a canvas), without looking
  // for one: for what moves every frame, like a flying ball.
  void SetUnlaidLocalPosition(Vector3 p) {
    ReleaseMover();
    localPosition_ = p;
    MarkDirty();
  }
  // `mover` moved this object, which no layout places: the watchers and the subtree hear of it
  // now, the position is asked for when read. A write of the position before that read wins.
  // The mover tells each move until the object releases it.
  void MovedBy(const Mover& mover) {
    movedBy_ = &mover;
    MarkDirty();
  }
  // Asks the mover now: for a mover about to forget where it put the object.
  void SettleMove() const {
    if (movedBy_) TakeMovedPosition();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    ForgetLinear();
    MarkDirty();
  }
  float localEulerZ() const { return localEulerZ_; }  // degrees
  void SetLocalEulerZ(float degrees) {
    localEulerZ_ = degrees;
    ForgetLinear();
    MarkDirty();
  }

  Vector3 position() const {
    const Affine& w = World();
    return {w.tx, w.ty, w.tz};
  }
  void SetPosition(Vector3 p);
  float eulerZ() const { return World().rotation; }  // degrees
  void SetEulerZ(float degrees);
  Vector3 lossyScale() const { return World().scale; }

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  Vector3 TransformPoint(Vector3 local) const {
    const Affine& w = World();
    return {w.a * local.x + w.b * local.y + w.tx, w.c * local.x + w.d * local.y + w.ty,
            w.tz + local.z};
  }
  Vector3 InverseTransformPoint(Vector3 world) const {
    const Affine& w = World();
    // Most parents neither turn nor scale; the general form gives the same numbers then.
    if (w.a == 1 && w.b == 0 && w.c == 0 && w.d == 1)
      return {world.x - w.tx, world.y - w.ty, world.z - w.tz};
    return InverseTransformPointGeneral(world);
  }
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
  const Affine& World() const { return worldKept_ ? world_ : ComputeWorld(); }
  const Affine& ComputeWorld() const;
  void TakeMovedPosition() const {
    localPosition_ = movedBy_->MovedLocalPosition();
    ReleaseMover();
  }
  void ReleaseMover() const {
    if (!movedBy_) return;
    const Mover* mover = movedBy_;
    movedBy_ = nullptr;
    mover->Released();
  }
  const Affine& LaidOutWorld() const;  // under a canvas: from the layout, not cached
  Vector3 InverseTransformPointGeneral(Vector3 world) const;
  Vector3 LaidOutLocalPosition() const;
  void SetLaidOutLocalPosition(Vector3 p);
  void MarkDirty() {
    if (!dirty_) MarkSubtreeDirty();
  }
  void MarkSubtreeDirty();
  // The turn and scale of the subtree's world placements must be computed again, not only
  // where they are: after a change of local turn or scale, or of the parent.
  void ForgetLinear() {
    if (linearKept_) ForgetSubtreeLinear();
  }
  void ForgetSubtreeLinear();

  GameObject* owner_;
  // Written by the first read after a move (see MovedBy): until then the mover knows it.
  mutable Vector3 localPosition_{0, 0, 0};
  mutable const Mover* movedBy_ = nullptr;
  Vector3 localScale_{1, 1, 1};
  float localEulerZ_ = 0;
  mutable Affine world_;
  mutable bool dirty_ = true;
  // world_ is this object's world placement and no layout places it: World() returns it as it
  // is. Cleared with dirty_ and whenever the object's canvas placement is forgotten.
  mutable bool worldKept_ = false;
  mutable bool worldFromLayout_ = false;  // world_ was last given by the layout
  // world_'s matrix, rotation and scale are current, so a move of this object or an ancestor
  // only needs its position computed again. Only set while the parent's are kept too, so a
  // node without it has none below it.
  mutable bool linearKept_ = false;
};

}  // namespace rb

// localPosition and SetLocalPosition ask the object whether a layout places it; GameObject.h
// defines them.
#include "platform/GameObject.h"
