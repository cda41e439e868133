// Rectangle layout of UI elements: anchors in the parent's rectangle, a pivot, an offset and a
// size delta, as UI layouts are usually written. The object's Transform adds its local scale
// and rotation about the pivot.
//
// Inside a canvas the Transform tells where an element is drawn: its local position is the
// pivot's place in the parent's rectangle (origin at the parent's pivot, canvas units), so
// setting or tweening it moves anchoredPosition by the same amount; its world position is the
// world point drawn under the pivot. Screen-space canvases take "world" through the main camera
// (or the canvas's camera), so a UI element and a world object at one world position are drawn
// at one place; with no camera at all, world points are screen pixels. Objects under a canvas
// without a RectTransform pass their parent's rectangle on, moved, turned and scaled by their own
// transform (a group, or a particle system placed in the UI).
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Matrix2D.h"

namespace rb {

class Canvas;

// A laid-out rectangle: its own rectangle in local units (origin at its pivot) and the maps
// from those units to screen pixels and to its root canvas's units.
struct RectFrame {
  Rect rect;
  Matrix2D toScreen;
  Matrix2D toCanvas;
  Matrix2D toWorld;    // to world units (see above for screen-space canvases)
  bool valid = false;  // false when the element lies under no canvas
};

class RectTransform final : public Component {
  REBOUND_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rectangle
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};    // 0..1 of the own rectangle
  Vector2 anchoredPosition;     // the pivot's offset from the anchors' reference point
  Vector2 sizeDelta{100, 100};  // the size beyond the distance between the anchors

  // Fills the parent: anchors at the corners, no offset, no size delta.
  RectTransform* Stretch();
  // Fixed size at one anchor point.
  RectTransform* Place(Vector2 anchor, Vector2 position, Vector2 size);

  // The own rectangle in local units, origin at the pivot.
  Rect rect() const { return frame().rect; }
  // Resolved through the parents up to the root canvas.
  RectFrame frame() const;
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels (origin bottom-left).
  std::array<Vector2, 4> GetScreenCorners() const;
  // The same four corners in the root canvas's units.
  std::array<Vector2, 4> GetCanvasCorners() const;
  // The screen-aligned box around the corners.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // A screen point in the element's local units; false when the element is flattened to
  // nothing by a zero scale.
  bool ScreenToLocalPoint(Vector2 screenPoint, Vector2& local) const;
  Vector2 LocalToScreenPoint(Vector2 local) const { return frame().toScreen.Apply(local); }
  // The root canvas the element is laid out in, or nullptr.
  Canvas* canvas() const;

  // Where the pivot is drawn, in screen pixels.
  Vector2 screenPosition() const { return LocalToScreenPoint({0, 0}); }
  // Moves the element (through anchoredPosition) so its pivot is drawn at `screenPoint`.
  void SetScreenPosition(Vector2 screenPoint);
  // The anchoredPosition that puts the pivot at `screenPoint` (the current one when the parent
  // is flattened to nothing).
  Vector2 AnchoredPositionAt(Vector2 screenPoint) const;
  // The same for a world point (a brick, the gun, or another UI element's position()).
  Vector2 AnchoredPositionAtWorld(Vector3 worldPoint) const;
  // The anchors' reference point in the parent's rectangle: the pivot's place when
  // anchoredPosition is zero, in the parent's local units.
  Vector2 AnchorReference() const;

  // Where any object is drawn on screen: a UI element's pivot, or a world object's position seen
  // through the main camera (screen pixels = world points without a camera).
  static Vector2 ScreenPointOf(const GameObject* object);
  // Screen pixels to the world of UI elements and back (see the top of this file).
  static Matrix2D ScreenToWorldMatrix(const Canvas* canvas = nullptr);

  // One step of layout: the frame of an element with these values inside `parent`. A null
  // `rt` (an object without RectTransform) passes the parent's frame through.
  static RectFrame ChildFrame(const RectFrame& parent, const RectTransform* rt,
                              const Transform& transform);
  // The frame of any object: its RectTransform's, or the one it passes through.
  static RectFrame FrameOf(const GameObject* object);
  static std::array<Vector2, 4> Corners(const Rect& r, const Matrix2D& m);
  static Rect Bounds(const std::array<Vector2, 4>& corners);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rb
