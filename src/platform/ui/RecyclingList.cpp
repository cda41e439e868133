/*
 * Works out which rows of a long list overlap the scroll view and keeps a pool of cell objects
 * placed on them. SetCount sizes the content and binds afresh; the per-frame LateUpdate and
 * ScrollTo run the same Layout but bind just the cells that took a new index. Layout reads the
 * scroll offset from the ScrollRect's bounds, so it follows the content however it was moved. The
 * range first_ to end_ and the cells_ pool are the state these steps share.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/ui/RectTransform.h"

namespace rb {

int RecyclingList::Rows() const {
  // At least one column, so the division is defined. Rounds up: 10 entries in 3 columns give (10 +
  // 2) / 3 = 4 rows.
  int per = std::max(1, columns);
  return (count_ + per - 1) / per;
}

float RecyclingList::RowStep() const {
  return vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x;
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(0, count);
  ScrollRect* scroll = scrollRect.get();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) {
    Debug::LogError("[RecyclingList] " + name() + ": no scroll view with a content to fill");
    return;
  }
  // The content spans every row from its top (left) edge.
  int rows = Rows();
  // There is no gap after the last row: 4 rows of 100 with spacing 10 give 4 * 110 - 10 = 430. An
  // empty list has no gap to take off.
  float length = rows * RowStep() - (rows > 0 ? (vertical ? spacing.y : spacing.x) : 0);
  if (vertical) {
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, length + padding.top + padding.bottom};
    // Just the cross axis is reset; the scroll position along the list is kept when the count
    // changes.
    content->anchoredPosition.x = 0;
  } else {
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {length + padding.left + padding.right, 0};
    content->anchoredPosition.y = 0;
  }
  Layout(true);
}

void RecyclingList::Refresh() {
  Layout(true);
}

void RecyclingList::ScrollTo(int index) {
  ScrollRect* scroll = scrollRect.get();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content || count_ == 0) return;
  int row = std::clamp(index, 0, count_ - 1) / std::max(1, columns);
  float view = vertical ? scroll->ViewBounds().height : scroll->ViewBounds().width;
  float length = vertical ? content->rect().height : content->rect().width;
  // The last rows cannot reach the top edge, so the offset stops at length - view, or at 0 when
  // everything fits.
  float offset = std::clamp(row * RowStep(), 0.f, std::max(0.f, length - view));
  if (vertical)
    content->anchoredPosition.y = offset;
  else
    content->anchoredPosition.x = -offset;
  // A fling still running would carry the content away from the row just chosen.
  scroll->StopMovement();
  Layout(false);
}

GameObject* RecyclingList::CellFor(int index) const {
  for (const Cell& c : cells_)
    if (c.index == index && c.object) return c.object.get();
  return nullptr;
}

void RecyclingList::Layout(bool rebindAll) {
  ScrollRect* scroll = scrollRect.get();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  GameObject* tmpl = cellTemplate.get();
  if (!content || !tmpl) return;
  // How far the content has scrolled, and the rows that show.
  Rect view = scroll->ViewBounds(), bounds = scroll->ContentBounds();
  // Y points up, so a vertical list measures from top edge to top edge; the result grows as later
  // rows come into view.
  float scrolled =
      vertical ? (bounds.y + bounds.height) - (view.y + view.height) : view.x - bounds.x;
  float viewLength = vertical ? view.height : view.width;
  float lead = vertical ? padding.top : padding.left;
  int per = std::max(1, columns), rows = Rows();
  float step = std::max(1.f, RowStep());
  // With step 110, no padding, view 300, scrolled 250 and one extra row, the first row is 2 - 1 =
  // 1 and the end is 5 + 1 = 6. The end is clamped to no less than firstRow, so the range is never
  // negative.
  int firstRow = std::clamp(static_cast<int>(std::floor((scrolled - lead) / step)) - extraRows, 0,
                            std::max(0, rows));
  int endRow =
      std::clamp(static_cast<int>(std::ceil((scrolled - lead + viewLength) / step)) + extraRows,
                 firstRow, rows);
  first_ = std::min(firstRow * per, count_);
  end_ = std::min(endRow * per, count_);

  // Free the cells whose index left the range, then give them the new indices.
  std::vector<size_t> spare;
  for (size_t k = 0; k < cells_.size(); ++k) {
    Cell& c = cells_[k];
    if (!c.object) continue;
    // Waiting cells hold -1, which is below first_, so they are collected as spare again.
    if (c.index < first_ || c.index >= end_) {
      c.index = -1;
      spare.push_back(k);
    }
  }
  for (int i = first_; i < end_; ++i) {
    Cell* cell = nullptr;
    bool fresh = false;
    for (Cell& c : cells_)
      if (c.index == i && c.object) cell = &c;
    if (!cell) {
      if (spare.empty()) {
        GameObject* made = GameObject::Instantiate(tmpl, content->gameObject());
        made->name = tmpl->name + " " + std::to_string(cells_.size());
        cells_.push_back({made, -1});
        // Taken after push_back, which may move the vector's storage.
        cell = &cells_.back();
      } else {
        cell = &cells_[spare.back()];
        spare.pop_back();
      }
      cell->index = i;
      fresh = true;
    }
    GameObject* go = cell->object.get();
    if (!go->activeSelf()) go->SetActive(true);
    if (auto* rt = go->GetComponent<RectTransform>()) {
      int row = i / per, col = i % per;
      Vector2 topLeft = vertical ? Vector2{padding.left + col * (cellSize.x + spacing.x),
                                           padding.top + row * (cellSize.y + spacing.y)}
                                 : Vector2{padding.left + row * (cellSize.x + spacing.x),
                                           padding.top + col * (cellSize.y + spacing.y)};
      rt->anchorMin = rt->anchorMax = {0, 1};
      rt->sizeDelta = cellSize;
      // Anchored to the content's top left with y up, so rows go down in negative y. A centred
      // pivot in a 100 by 100 cell at (0, 110) gives (50, -160).
      rt->anchoredPosition = {topLeft.x + rt->pivot.x * cellSize.x,
                              -topLeft.y - (1 - rt->pivot.y) * cellSize.y};
    }
    if ((fresh || rebindAll) && onBindCell) onBindCell(go, i);
  }
  // Hiding comes last, so a cell that was reused in this pass is not switched off and on again.
  for (Cell& c : cells_)
    if (c.object && c.index == -1 && c.object->activeSelf()) c.object->SetActive(false);
}

}  // namespace rb
