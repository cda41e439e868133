/*
 * Turns anchors, pivots and offsets into rectangles and matrices. FrameOf climbs to the outermost
 * canvas, then applies ChildFrame once per level on the way back down; corners, hit tests and
 * conversions all start from the resulting frame. Frames are not cached, so a changed field shows
 * in the next query, and each query costs a walk up the hierarchy.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/DrawIndex.h"
#include "platform/ui/Canvas.h"

namespace rb {

void RectTransform::Awake() {
  DrawIndex::Add(this);
}
void RectTransform::OnDestroy() {
  DrawIndex::Remove(this);
}

// Pivot, local scale and rotation stay as they are; returning `this` allows chaining.
RectTransform* RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
  return this;
}

RectTransform* RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  return this;
}

namespace {

// Interpolates between the two anchors by the pivot. With a parent spanning -200 to 200 and
// anchors at 0.25 and 0.75, the anchors lie at -100 and 100: pivot 0 gives -100, pivot 0.5 gives
// 0.
Vector2 AnchorReferenceIn(const Rect& p, const RectTransform& rt) {
  float ax0 = p.x + p.width * rt.anchorMin.x, ax1 = p.x + p.width * rt.anchorMax.x;
  float ay0 = p.y + p.height * rt.anchorMin.y, ay1 = p.y + p.height * rt.anchorMax.y;
  return {ax0 + (ax1 - ax0) * rt.pivot.x, ay0 + (ay1 - ay0) * rt.pivot.y};
}

}  // namespace

RectFrame RectTransform::ChildFrame(const RectFrame& parent, const RectTransform* rt,
                                    const Transform& transform) {
  Vector3 scale = transform.localScale();
  float turn = transform.localEulerZ();
  if (!rt) {
    // A plain object: the parent's rectangle, carried by the object's own placement.
    Vector3 at = transform.localPosition();
    // An untouched group changes nothing, so the matrix products are skipped.
    if (at.x == 0 && at.y == 0 && turn == 0 && scale.x == 1 && scale.y == 1) return parent;
    Matrix2D local = Matrix2D::Translate({at.x, at.y}) * Matrix2D::Rotate(turn) *
                     Matrix2D::Scale({scale.x, scale.y});
    // The rectangle and `valid` are inherited; only the maps take in the object's placement.
    RectFrame out = parent;
    out.toScreen = parent.toScreen * local;
    out.toCanvas = parent.toCanvas * local;
    out.toWorld = parent.toWorld * local;
    return out;
  }
  const Rect& p = parent.rect;
  // Anchors 0 and 1 in a 400 wide parent with sizeDelta -20 give 380; equal anchors leave
  // sizeDelta alone as the size.
  Vector2 size{p.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
               p.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
  Vector2 pivotAt = AnchorReferenceIn(p, *rt) + rt->anchoredPosition;
  // The rightmost factor acts first: scale, then turn, then move. Since the local origin is the
  // pivot, scaling and turning happen about it. The Transform's local position is not read in this
  // branch.
  Matrix2D local =
      Matrix2D::Translate(pivotAt) * Matrix2D::Rotate(turn) * Matrix2D::Scale({scale.x, scale.y});
  RectFrame out;
  out.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  out.toScreen = parent.toScreen * local;
  out.toCanvas = parent.toCanvas * local;
  out.toWorld = parent.toWorld * local;
  out.valid = parent.valid;
  return out;
}

// Without a parent the rectangle is empty and the reference point is (0, 0).
Vector2 RectTransform::AnchorReference() const {
  const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  return AnchorReferenceIn(parent ? FrameOf(parent).rect : Rect{}, *this);
}

// Undoes ChildFrame's placement: the point is mapped back into the parent's units, then the anchor
// reference is subtracted. With no parent or a map that cannot be inverted, the present value is
// returned, so SetScreenPosition leaves the element where it is.
Vector2 RectTransform::AnchoredPositionAt(Vector2 screenPoint) const {
  const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  if (!parent) return anchoredPosition;
  RectFrame pf = FrameOf(parent);
  Matrix2D inverse;
  if (!pf.toScreen.Invert(inverse)) return anchoredPosition;
  return inverse.Apply(screenPoint) - AnchorReferenceIn(pf.rect, *this);
}

Vector2 RectTransform::AnchoredPositionAtWorld(Vector3 worldPoint) const {
  const GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  if (!parent) return anchoredPosition;
  RectFrame pf = FrameOf(parent);
  Matrix2D inverse;
  if (!pf.toWorld.Invert(inverse)) return anchoredPosition;
  return inverse.Apply(worldPoint) - AnchorReferenceIn(pf.rect, *this);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
  anchoredPosition = AnchoredPositionAt(screenPoint);
}

// The canvas's own camera wins over the main one. Without a camera, or when its matrix cannot be
// inverted, the default matrix is returned.
Matrix2D RectTransform::ScreenToWorldMatrix(const Canvas* canvas) {
  Camera* cam = canvas ? canvas->camera() : nullptr;
  if (!cam) cam = Camera::main();
  Matrix2D inverse;
  if (!cam || !cam->WorldToScreenMatrix().Invert(inverse)) return {};
  return inverse;
}

Vector2 RectTransform::ScreenPointOf(const GameObject* object) {
  if (!object) return {};
  RectFrame f = FrameOf(object);
  // Under a canvas the local origin is the pivot, or a plain object's own position. Other objects
  // go through the camera below.
  if (f.valid) return f.toScreen.Apply({0, 0});
  Matrix2D toWorld = ScreenToWorldMatrix(), toScreen;
  if (!toWorld.Invert(toScreen)) return {};
  return toScreen.Apply(object->transform().position());
}

RectFrame RectTransform::frame() const {
  return FrameOf(gameObject());
}

RectFrame RectTransform::FrameOf(const GameObject* object) {
  if (!object) return {};
  // The object and its ancestors, up to the outermost canvas.
  std::vector<const GameObject*> chain;
  int root = -1;
  for (const GameObject* g = object; g; g = g->parent()) {
    chain.push_back(g);
    // Overwritten at each canvas met, so the outermost one wins; nested canvases are laid out like
    // ordinary elements.
    if (g->GetComponent<Canvas>()) root = int(chain.size()) - 1;
  }
  // Off any canvas, ancestors are ignored: the object is laid out against an empty parent, so its
  // size is just sizeDelta and `valid` stays false.
  if (root < 0)
    return ChildFrame(RectFrame{}, object->GetComponent<RectTransform>(), object->transform());
  RectFrame f = chain[root]->GetComponent<Canvas>()->RootFrame();
  // chain[0] is the object itself, so counting down goes from the root's child to it. When the
  // object is the root canvas, the loop does not run and RootFrame is the answer.
  for (int i = root - 1; i >= 0; --i)
    f = ChildFrame(f, chain[i]->GetComponent<RectTransform>(), chain[i]->transform());
  return f;
}

std::array<Vector2, 4> RectTransform::Corners(const Rect& r, const Matrix2D& m) {
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
          m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
}

// A square of side 10 turned by 45 degrees gives a box about 14.1 wide, so the box can cover
// points outside the element.
Rect RectTransform::Bounds(const std::array<Vector2, 4>& c) {
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
  RectFrame f = frame();
  return Corners(f.rect, f.toScreen);
}

std::array<Vector2, 4> RectTransform::GetCanvasCorners() const {
  RectFrame f = frame();
  return Corners(f.rect, f.toCanvas);
}

Rect RectTransform::screenRect() const {
  return Bounds(GetScreenCorners());
}

// `local` is left untouched on failure. Unlike ContainsScreenPoint, this does not check `valid`,
// so it also answers for elements off any canvas.
bool RectTransform::ScreenToLocalPoint(Vector2 screenPoint, Vector2& local) const {
  Matrix2D inverse;
  if (!frame().toScreen.Invert(inverse)) return false;
  local = inverse.Apply(screenPoint);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  RectFrame f = frame();
  Matrix2D inverse;
  if (!f.valid || !f.toScreen.Invert(inverse)) return false;
  // Testing in local units follows the turned shape exactly, which screenRect would not.
  return f.rect.Contains(inverse.Apply(screenPoint));
}

Canvas* RectTransform::canvas() const {
  Canvas* root = nullptr;
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace rb
