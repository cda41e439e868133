#include "platform/Transform.h"

#include <cmath>
#include <sstream>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rb {

const Transform::Affine& Transform::LaidOutWorld() const {
  // Rotation, scale and depth compose down the hierarchy as usual; the layout gives the map.
  Affine p;
  if (owner_->parent_) p = owner_->parent_->transform_.World();
  Matrix2D m = RectTransform::FrameOf(owner_).toWorld;
  Affine w;
  w.a = m.a;
  w.b = m.c;
  w.c = m.b;
  w.d = m.d;
  w.tx = m.tx;
  w.ty = m.ty;
  w.tz = p.tz + localPosition_.z;
  w.rotation = p.rotation + localEulerZ_;
  w.scale = Vector3::Scale(p.scale, localScale_);
  world_ = w;
  dirty_ = false;  // so a later change still tells the watchers
  worldFromLayout_ = true;
  linearKept_ = false;
  return world_;
}

const Transform::Affine& Transform::ComputeWorld() const {
  // A moved object is never kept (its move marked it), so every read of it or below it
  // passes here.
  SettleMove();
  if (owner_->UnderCanvas()) return LaidOutWorld();
  // A screen-space canvas is placed by the screen, not by its transform. An object holding a
  // canvas is never kept: its render mode may change at any time.
  const Canvas* canvas = owner_->rootCanvas_;  // settled by UnderCanvas
  if (canvas && canvas->IsScreenSpace()) return LaidOutWorld();
  // Placed by the layout when last read (a canvas above went away since): computed afresh.
  if (!dirty_ && !worldFromLayout_) {
    worldKept_ = !canvas;
    return world_;
  }
  static constexpr Affine kIdentity{};
  const Affine& p = owner_->parent_ ? owner_->parent_->transform_.World() : kIdentity;
  // Only moved (a flying ball): the same sums as below for the position, the rest as it was.
  if (linearKept_ && !worldFromLayout_) {
    world_.tx = p.a * localPosition_.x + p.b * localPosition_.y + p.tx;
    world_.ty = p.c * localPosition_.x + p.d * localPosition_.y + p.ty;
    world_.tz = p.tz + localPosition_.z;
    dirty_ = false;
    worldKept_ = !canvas;
    return world_;
  }
  // Most objects never turn: no trigonometry for them (cos 0 and sin 0 are exactly 1 and 0).
  float c = 1, s = 0;
  if (localEulerZ_ != 0 || std::signbit(localEulerZ_)) {
    const float r = localEulerZ_ * Mathf::Deg2Rad;
    c = std::cos(r);
    s = std::sin(r);
  }
  float sx = localScale_.x, sy = localScale_.y;
  // local matrix L = R * S
  float la = c * sx, lb = -s * sy, lc = s * sx, ld = c * sy;
  Affine w;
  w.a = p.a * la + p.b * lc;
  w.b = p.a * lb + p.b * ld;
  w.c = p.c * la + p.d * lc;
  w.d = p.c * lb + p.d * ld;
  w.tx = p.a * localPosition_.x + p.b * localPosition_.y + p.tx;
  w.ty = p.c * localPosition_.x + p.d * localPosition_.y + p.ty;
  w.tz = p.tz + localPosition_.z;
  w.rotation = p.rotation + localEulerZ_;
  w.scale = Vector3::Scale(p.scale, localScale_);
  world_ = w;
  dirty_ = false;
  worldFromLayout_ = false;
  worldKept_ = !canvas;
  linearKept_ = !owner_->parent_ || owner_->parent_->transform_.linearKept_;
  return world_;
}

void Transform::ForgetSubtreeLinear() {
  linearKept_ = false;
  for (auto& child : owner_->children_) child->transform_.ForgetLinear();
}

void Transform::MarkSubtreeDirty() {
  // A dirty transform has dirty descendants (a child is cleaned only after its parent).
  dirty_ = true;
  worldKept_ = false;
  if (owner_->watchers_) owner_->NotifyTransformChanged();
  for (auto& child : owner_->children_) child->transform_.MarkDirty();
}

Vector3 Transform::LaidOutLocalPosition() const {
  if (const RectTransform* rt = owner_->GetComponent<RectTransform>()) {
    Vector2 at = rt->AnchorReference() + rt->anchoredPosition;
    return {at.x, at.y, localPosition_.z};
  }
  return localPosition_;
}

void Transform::SetLaidOutLocalPosition(Vector3 p) {
  ReleaseMover();
  localPosition_ = p;
  if (RectTransform* rt = owner_->GetComponent<RectTransform>())
    rt->anchoredPosition = Vector2{p.x, p.y} - rt->AnchorReference();
  MarkDirty();
}

void Transform::SetPosition(Vector3 p) {
  if (!owner_->parent_) {
    SetLocalPosition(p);
    return;
  }
  SetLocalPosition(owner_->parent_->transform_.InverseTransformPoint(p));
}

void Transform::SetEulerZ(float degrees) {
  float parentRotation = owner_->parent_ ? owner_->parent_->transform_.eulerZ() : 0.f;
  SetLocalEulerZ(degrees - parentRotation);
}

Vector3 Transform::InverseTransformPointGeneral(Vector3 world) const {
  const Affine& w = World();
  float det = w.a * w.d - w.b * w.c;
  if (std::fabs(det) < 1e-12f) return {0, 0, world.z - w.tz};
  float x = world.x - w.tx, y = world.y - w.ty;
  return {(w.d * x - w.b * y) / det, (-w.c * x + w.a * y) / det, world.z - w.tz};
}

Vector2 Transform::TransformDirection(Vector2 local) const {
  float r = eulerZ() * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c * local.x - s * local.y, s * local.x + c * local.y};
}

Vector2 Transform::up() const {
  return TransformDirection({0, 1});
}
Vector2 Transform::right() const {
  return TransformDirection({1, 0});
}

void Transform::SetUp(Vector2 direction) {
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetEulerZ(std::atan2(-direction.x, direction.y) * Mathf::Rad2Deg);
}

Transform* Transform::parent() const {
  return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* go = owner_;
  GameObject* np = parent ? parent->owner_ : nullptr;
  if (np == go->parent_ || go->destroyed_) return;
  for (GameObject* g = np; g; g = g->parent_)
    if (g == go) return;  // would make a cycle
  Vector3 wp, ws;
  float wr = 0;
  if (worldPositionStays) {
    wp = position();
    wr = eulerZ();
    ws = lossyScale();
  }
  bool wasActive = go->activeInHierarchy();
  go->MoveTo(np);
  ForgetLinear();
  MarkSubtreeDirty();  // even when dirty already: the parent changed under the subtree
  if (worldPositionStays) {
    SetPosition(wp);
    SetEulerZ(wr);
    Vector3 ps = np ? np->transform_.lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  if (wasActive != go->activeInHierarchy()) {
    if (wasActive) go->StopRoutinesInHierarchy();
    go->RefreshHierarchy();
  }
}

int Transform::childCount() const {
  return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

Transform* Transform::Find(const std::string& path) const {
  const GameObject* at = owner_;
  std::stringstream ss(path);
  std::string part;
  while (std::getline(ss, part, '/')) {
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& child : at->children_)
      if (child->name == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(&at->transform_);
}

int Transform::GetSiblingIndex() const {
  if (!owner_->parent_) return World::RootIndex(owner_);
  auto& siblings = owner_->parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  owner_->MoveTo(owner_->parent_, index);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(-1);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

}  // namespace rb
