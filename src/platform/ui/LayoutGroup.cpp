/*
 * Lays out children by measuring them, fitting the group to their extent, aligning the whole block
 * inside the padding, then placing the children one by one. Both Apply methods follow that order,
 * because alignment needs the rectangle as it is after fitting. Nothing is kept between passes:
 * the child list and sizes are read afresh.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace rb {

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->children())
    if (child->activeSelf())
      if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

// Overwrites the child's anchors with the parent's top-left corner, so sizeDelta becomes its full
// size. Anchored y points up, hence the minus signs: size 100x40 with a centred pivot at (10, 20)
// gets position (60, -40).
void LayoutGroup::PlaceChild(RectTransform* child, Vector2 topLeft, Vector2 size) {
  child->anchorMin = child->anchorMax = {0, 1};
  child->sizeDelta = size;
  child->anchoredPosition = {topLeft.x + child->pivot.x * size.x,
                             -topLeft.y - (1 - child->pivot.y) * size.y};
}

// Adds the shortfall to sizeDelta rather than setting it, so stretched anchors still work: 300
// used plus 20 padding in a 200 wide group adds 120. The rectangle is read again for the return
// value.
Rect LayoutGroup::Fit(Vector2 used, bool width, bool height) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return {};
  if (fitContent) {
    Rect r = rt->rect();
    if (width) rt->sizeDelta.x += used.x + padding.left + padding.right - r.width;
    if (height) rt->sizeDelta.y += used.y + padding.top + padding.bottom - r.height;
  }
  return rt->rect();
}

// The remainder by 3 picks the column and the quotient the row: 5 gives kx 1 and ky 0.5, right and
// middle. A block larger than `inner` gets negative slack and spills over the opposite side.
Vector2 LayoutGroup::Align(Vector2 inner, Vector2 used) const {
  int a = static_cast<int>(childAlignment);
  float kx = (a % 3) * 0.5f, ky = (a / 3) * 0.5f;  // left/centre/right, upper/middle/lower
  return {padding.left + (inner.x - used.x) * kx, padding.top + (inner.y - used.y) * ky};
}

void AxisLayoutGroup::Apply() {
  auto children = Children();
  float along = 0, across = 0;
  for (RectTransform* c : children) {
    Vector2 s{c->rect().width, c->rect().height};
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // The check matters: size() is unsigned, so 0 - 1 would wrap to a huge number.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  Rect own =
      Fit(vertical_ ? Vector2{across, along} : Vector2{along, across}, !vertical_, vertical_);
  Vector2 inner{own.width - padding.left - padding.right,
                own.height - padding.top - padding.bottom};
  // Must follow Fit: children fill the final inner extent, not the widest child's.
  if (controlChildSize) across = vertical_ ? inner.x : inner.y;
  Vector2 used = vertical_ ? Vector2{across, along} : Vector2{along, across};
  Vector2 at = Align(inner, used);
  for (RectTransform* c : children) {
    Vector2 s{c->rect().width, c->rect().height};
    if (controlChildSize) (vertical_ ? s.x : s.y) = across;
    // Across the line a narrower child aligns like the block.
    int a = static_cast<int>(childAlignment);
    // A copy, so one child's shift across the line does not carry over to the next.
    Vector2 p = at;
    if (vertical_)
      p.x += (across - s.x) * (a % 3) * 0.5f;
    else
      p.y += (across - s.y) * (a / 3) * 0.5f;
    PlaceChild(c, p, s);
    (vertical_ ? at.y : at.x) += (vertical_ ? s.y : s.x) + spacing;
  }
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
  columns = rows = 0;
  if (count <= 0) return;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = (count + rows - 1) / rows;
  } else {
    RectTransform* rt = GetComponent<RectTransform>();
    float inner = rt ? rt->rect().width - padding.left - padding.right : 0;
    // n columns take n cells but n - 1 gaps, so one gap is added before dividing: (320 + 10) /
    // (100 + 10) = 3. The floor of 1 on the divisor prevents division by zero.
    columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x) /
                                                      std::max(1.f, cellSize.x + spacing.x))));
  }
  // With fewer children than columns the block shrinks to the children, so alignment sees its true
  // width. Both values are at least 1 here, which keeps the next division valid.
  columns = std::min(columns, count);
  rows = (count + columns - 1) / columns;
}

void GridLayoutGroup::Apply() {
  auto children = Children();
  int columns = 0, rows = 0;
  GridShape(static_cast<int>(children.size()), columns, rows);
  Vector2 used{columns * cellSize.x + std::max(0, columns - 1) * spacing.x,
               rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  // Width is fitted only for a fixed row count; Flexible derives its columns from the width, so
  // fitting it would feed back into the shape.
  Rect own = Fit(used, constraint == Constraint::FixedRowCount, true);
  Vector2 at = Align(
      {own.width - padding.left - padding.right, own.height - padding.top - padding.bottom}, used);
  // Fills row by row: with 3 columns, child 4 lands in column 1, row 1.
  for (size_t i = 0; i < children.size(); ++i) {
    int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    PlaceChild(children[i],
               {at.x + col * (cellSize.x + spacing.x), at.y + row * (cellSize.y + spacing.y)},
               cellSize);
  }
}

}  // namespace rb
