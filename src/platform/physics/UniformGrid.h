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

  // Visits, each once, every cell that a circle of `reach` sweeping along the path (as far as
  // `maxT`, the sweep's own length by default) can touch, in order of travel. Now and then it
  // asks `done(t)`: every cell the circle touches before t has been visited by then, so a
  // caller holding a hit closer than t can stop the walk.
  template <class Visit, class Done>
  void Walk(const Sweep& sweep, double reach, Visit&& visit, Done&& done,
            double maxT = INFINITY) const;

  template <class Visit>
  void ForEachCell(const Aabb& box, Visit&& visit) const;

 private:
  // Inclusive cell ranges of a box, clamped to the grid; false when the box misses the grid.
  bool Range(const Aabb& box, int& x0, int& y0, int& x1, int& y1) const;
  // The cell of coordinate v (in cells from the grid's origin), clamped to [0, n - 1]. The
  // clamp comes first, so any double converts safely, and truncation then equals floor.
  static int ClampedCell(double v, int n) {
    if (!(v > 0)) return 0;  // NaN too
    return v >= n ? n - 1 : static_cast<int>(v);
  }

  double baseCell_;
  double cell_;
  double invCell_;
  Vec2d origin_;
  int nx_ = 0, ny_ = 0;
  std::vector<std::vector<uint32_t>> cells_;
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
void UniformGrid::Walk(const Sweep& sweep, double reach, Visit&& visit, Done&& done,
                       double maxT) const {
  if (nx_ == 0) return;
  const double o[2] = {sweep.origin.x, sweep.origin.y};
  const double d[2] = {sweep.dir.x, sweep.dir.y};
  const double inv[2] = {sweep.invDir.x, sweep.invDir.y};
  const double base[2] = {origin_.x, origin_.y};
  const int count[2] = {nx_, ny_};
  // Clip the path to the grid grown by the reach: nothing lies beyond it.
  double t0 = 0, t1 = std::min(sweep.maxT, maxT);
  for (int axis = 0; axis < 2; ++axis) {
    double lo = base[axis] - reach, hi = base[axis] + count[axis] * cell_ + reach;
    if (d[axis] == 0) {
      if (o[axis] < lo || o[axis] > hi) return;
      continue;
    }
    double ta = (lo - o[axis]) * inv[axis], tb = (hi - o[axis]) * inv[axis];
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  if (t0 > t1) return;

  // Columns across the main axis of travel (u), in order of travel; in each, the cells (along
  // v) within reach of the part of the path that crosses the column's strip.
  // Everything the loop reads is copied into locals first, so it stays in registers.
  const int u = std::fabs(d[0]) >= std::fabs(d[1]) ? 0 : 1, v = 1 - u;
  const double ou = o[u], ov = o[v], du = d[u], invU = inv[u], baseU = base[u];
  const int countU = count[u], countV = count[v];
  const uint32_t columnStride = u == 0 ? 1 : static_cast<uint32_t>(nx_);
  const uint32_t rowStride = u == 0 ? static_cast<uint32_t>(nx_) : 1;
  const double cell = cell_, invCell = invCell_;
  const double slope = d[v] * invU;
  const double uFrom = ou + du * t0, uTo = ou + du * t1;
  const double uMin = std::min(uFrom, uTo), uMax = std::max(uFrom, uTo);
  const int step = du > 0 ? 1 : -1;
  const double first = (uFrom - step * reach - baseU) * invCell;
  const double last = (uTo + step * reach - baseU) * invCell;
  int column = ClampedCell(first, countU);
  const int end = ClampedCell(last, countU) + step;
  const double vBase = base[v], vTop = base[v] + countV * cell;
  for (; column != end; column += step) {
    const double lo = baseU + column * cell, hi = lo + cell;
    const double ua = std::max(lo - reach, uMin), ub = std::min(hi + reach, uMax);
    const double va = ov + (ua - ou) * slope, vb = ov + (ub - ou) * slope;
    const double vLo = std::min(va, vb) - reach, vHi = std::max(va, vb) + reach;
    if (vHi >= vBase && vLo <= vTop) {
      const int r0 = ClampedCell((vLo - vBase) * invCell, countV);
      const int r1 = ClampedCell((vHi - vBase) * invCell, countV);
      for (int row = r0; row <= r1; ++row) {
        visit(static_cast<uint32_t>(row) * rowStride +
              static_cast<uint32_t>(column) * columnStride);
      }
    }
    // Cells not visited yet lie past this column: reaching them takes the centre at least
    // this far.
    const double edge = step > 0 ? hi - reach : lo + reach;
    if (done((edge - ou) * invU)) return;
  }
}

}  // namespace rb
