// The square board matrix: bricks indexed [row, column], row 0 lowest. Cells hold handles, so a
// brick destroyed with its scene reads as an empty cell instead of a dangling pointer.
#pragma once

#include <vector>

#include "platform/Object.h"

namespace rb {

class BlockTarget;
class BlockView;

template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int columns)
      : rows_(rows > 0 ? rows : 0),
        columns_(columns > 0 ? columns : 0),
        cells_(static_cast<size_t>(rows_) * columns_) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // Length of dimension 0 (rows) or 1 (columns).
  int GetLength(int dimension) const { return dimension == 0 ? rows_ : columns_; }
  int Count() const { return rows_ * columns_; }
  bool Empty() const { return cells_.empty(); }
  bool Contains(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }

  T& At(int row, int column) { return cells_[static_cast<size_t>(row) * columns_ + column]; }
  const T& At(int row, int column) const {
    return cells_[static_cast<size_t>(row) * columns_ + column];
  }

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

// A cell reads as null when empty, outside the grid, or its brick is gone.
template <class T>
T* CellAt(const Grid<Handle<T>>& grid, int row, int column) {
  return grid.Contains(row, column) ? grid.At(row, column).get() : nullptr;
}

using BlockMatrix = Grid<Handle<BlockTarget>>;
using BlockViewMatrix = Grid<Handle<BlockView>>;

}  // namespace rb
