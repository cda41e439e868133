// A long scrolling list or grid where only the cells in view exist: as the content scrolls, the
// cells that leave the view are given the indices that come into it. Set cellTemplate (an
// inactive object with a RectTransform), the cell size and onBindCell, then SetCount. columns > 1
// makes a grid of rows (or, for a horizontal list, of columns). The content is resized to hold
// every row, so the scroll view's bounds and its bar are those of the whole list (SetCount sets
// the content's anchors to span the view across the list).
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace rb {

class RecyclingList final : public Component {
  REBOUND_COMPONENT(RecyclingList)

 public:
  Handle<ScrollRect> scrollRect;  // its content holds the cells
  Handle<GameObject> cellTemplate;
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  RectOffset padding;
  int columns = 1;       // cells per row (per column of a horizontal list)
  bool vertical = true;  // false: the list runs to the right
  int extraRows = 1;     // rows kept beyond each edge of the view
  // Fills `cell` for data index `index`; runs whenever a cell takes a new index (or Refresh).
  std::function<void(GameObject* cell, int index)> onBindCell;

  int count() const { return count_; }
  // Sets the number of entries, resizes the content and binds the cells in view.
  void SetCount(int count);
  // Binds every cell in view again (the data changed).
  void Refresh();
  // Scrolls so the row of `index` is at the top (left) of the view, as far as the list allows.
  void ScrollTo(int index);
  // The cell showing `index`, or nullptr when that entry is out of view.
  GameObject* CellFor(int index) const;
  // Cell objects made so far (in view or waiting).
  int CellObjectCount() const { return static_cast<int>(cells_.size()); }
  // The first and one past the last index bound now.
  int firstVisible() const { return first_; }
  int endVisible() const { return end_; }

 protected:
  void LateUpdate() override { Layout(false); }

 private:
  struct Cell {
    Handle<GameObject> object;
    int index = -1;
  };
  void Layout(bool rebindAll);
  int Rows() const;
  float RowStep() const;

  // Run-time state: a copy made by Instantiate makes its own cells.
  struct Cells : std::vector<Cell> {
    Cells() = default;
    Cells(const Cells&) : std::vector<Cell>() {}
    Cells& operator=(const Cells&) { return *this; }
  };
  Cells cells_;
  int count_ = 0;
  int first_ = 0, end_ = 0;
};

}  // namespace rb
