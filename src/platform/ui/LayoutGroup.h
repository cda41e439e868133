// Layout groups place their active children with RectTransforms one after another: in a column
// (VerticalLayoutGroup), a row (HorizontalLayoutGroup) or a grid of equal cells
// (GridLayoutGroup), inside the padding, aligned by childAlignment. They lay out at the end of
// every frame and at once with Apply(). With fitContent the group's own rectangle grows or
// shrinks to hold its children (a scroll view's content).
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Text.h"

namespace rb {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitContent = false;

  // Places the children now.
  virtual void Apply() = 0;

 protected:
  void LateUpdate() override { Apply(); }
  // The children that take part, in sibling order.
  std::vector<RectTransform*> Children() const;
  // Puts `child` with its top-left corner at `topLeft` (in the group's rectangle, from its
  // top-left corner, y down) at `size`.
  static void PlaceChild(RectTransform* child, Vector2 topLeft, Vector2 size);
  // The group's own rectangle, after fitting `used` (the children's extent) when fitContent.
  Rect Fit(Vector2 used, bool width, bool height);
  // Where a block of `used` starts inside `inner` (top-left, y down) for childAlignment.
  Vector2 Align(Vector2 inner, Vector2 used) const;
};

// A row (horizontal) or a column: children keep their sizes along the line; with
// controlChildSize they also fill the group across it.
class AxisLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildSize = false;

  void Apply() override;

 protected:
  explicit AxisLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup final : public AxisLayoutGroup {
  REBOUND_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : AxisLayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public AxisLayoutGroup {
  REBOUND_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : AxisLayoutGroup(false) {}
};

class GridLayoutGroup final : public LayoutGroup {
  REBOUND_COMPONENT(GridLayoutGroup)
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as fit
  int constraintCount = 2;

  void Apply() override;
  // Columns and rows for `count` children in the current rectangle.
  void GridShape(int count, int& columns, int& rows) const;
};

}  // namespace rb
