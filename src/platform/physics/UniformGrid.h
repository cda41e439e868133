// The broad phase of the physics world: a dense grid of square cells laid over the shapes'
// bounds, each cell listing the items (shape slots) that may touch it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/ShapeSweep.h"

namespace rb {

struct Aabb {
  Vec2d min, max;
  Aabb Grown(double by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
  Aabb Union(const Aabb& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

class UniformGrid {
 public:
  // A huge world coarsens the cells instead of growing the grid past this many cells a side.
  static constexpr int kMaxCellsPerSide = 256;

  explicit UniformGrid(double baseCellSize);

  // Lays an empty grid over `bounds`.
  void Reset(const Aabb& bounds);
  bool Covers(const Aabb& box) const;
  double CellSize() const { return cell_; }

  // Append the cells the box overlaps / the cells within `pad` of the segment, each once.
  void CellsOfBox(const Aabb& box, std::vector<uint32_t>& out) const;
  void CellsOfSegment(Vec2d a, Vec2d b, double pad, std::vector<uint32_t>& out) const;

  void Insert(uint32_t item, const std::vector<uint32_t>& cells);
  void Erase(uint32_t item, const std::vector<uint32_t>& cells);
  const std::vector<uint32_t>& Items(uint32_t cell) const { return cells_[cell]; }

  // Visits, each once, every cell that a circle of `reach` sweeping along the path can touch,
  // in order of travel. After each stretch of path ending at t it asks `done(t)`: every cell
  // the circle touches before t has been visited by then, so a caller holding a hit closer
  // than t can stop the walk.
  template <class Visit, class Done>
  void Walk(const Sweep& sweep, double reach, Visit&& visit, Done&& done) const;

  template <class Visit>
  void ForEachCell(const Aabb& box, Visit&& visit) const;

 private:
  // Inclusive cell ranges of a box, clamped to the grid; false when the box misses the grid.
  bool Range(const Aabb& box, int& x0, int& y0, int& x1, int& y1) const;
  uint32_t NextStamp() const;

  double baseCell_;
  double cell_;
  Vec2d origin_;
  int nx_ = 0, ny_ = 0;
  std::vector<std::vector<uint32_t>> cells_;
  mutable std::vector<uint32_t> cellStamp_;
  mutable uint32_t stamp_ = 0;
};

template <class Visit>
void UniformGrid::ForEachCell(const Aabb& box, Visit&& visit) const {
  int x0, y0, x1, y1;
  if (!Range(box, x0, y0, x1, y1)) return;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) visit(static_cast<uint32_t>(y * nx_ + x));
  }
}

template <class Visit, class Done>
void UniformGrid::Walk(const Sweep& sweep, double reach, Visit&& visit, Done&& done) const {
  if (nx_ == 0) return;
  const Vec2d o = sweep.origin, d = sweep.dir;
  // Clip the path to the grid grown by the reach: nothing lies beyond it.
  double t0 = 0, t1 = sweep.maxT;
  const double lo[2] = {origin_.x - reach, origin_.y - reach};
  const double hi[2] = {origin_.x + nx_ * cell_ + reach, origin_.y + ny_ * cell_ + reach};
  const double from[2] = {o.x, o.y}, step[2] = {d.x, d.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return;
      continue;
    }
    double ta = (lo[axis] - from[axis]) / step[axis], tb = (hi[axis] - from[axis]) / step[axis];
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  if (t0 > t1) return;

  const uint32_t stamp = NextStamp();
  auto visitOnce = [&](uint32_t c) {
    if (cellStamp_[c] == stamp) return;
    cellStamp_[c] = stamp;
    visit(c);
  };
  auto stretch = [&](double ta, double tb) {
    Vec2d a = o + d * ta, b = o + d * tb;
    Aabb box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    ForEachCell(box.Grown(reach), visitOnce);
  };
  if (reach > 4 * cell_) {
    // A circle wider than a few cells: its stretches would overlap anyway.
    stretch(t0, t1);
    return;
  }

  // Cut the path where it crosses grid lines, so each stretch stays within one cell.
  const Vec2d start = o + d * t0;
  double tMax[2], tDelta[2];
  const double startCell[2] = {std::floor((start.x - origin_.x) / cell_),
                               std::floor((start.y - origin_.y) / cell_)};
  const double base[2] = {origin_.x, origin_.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0) {
      tMax[axis] = tDelta[axis] = INFINITY;
      continue;
    }
    double line = base[axis] + (startCell[axis] + (step[axis] > 0 ? 1 : 0)) * cell_;
    tMax[axis] = (line - from[axis]) / step[axis];
    tDelta[axis] = cell_ / std::fabs(step[axis]);
  }
  double tIn = t0;
  while (true) {
    double tOut = std::max(tIn, std::min({tMax[0], tMax[1], t1}));
    stretch(tIn, tOut);
    if (tOut >= t1 || done(tOut)) return;
    int axis = tMax[0] < tMax[1] ? 0 : 1;
    tIn = tOut;
    tMax[axis] += tDelta[axis];
  }
}

}  // namespace rb
