// Cell bookkeeping of the broad-phase grid.
#include "platform/physics/UniformGrid.h"

namespace rb {

UniformGrid::UniformGrid(double baseCellSize)
    : baseCell_(baseCellSize), cell_(baseCellSize), invCell_(1 / baseCellSize) {}

void UniformGrid::Reset(const Aabb& bounds) {
  double width = std::max(bounds.max.x - bounds.min.x, 0.0);
  double height = std::max(bounds.max.y - bounds.min.y, 0.0);
  cell_ = std::max(baseCell_, std::max(width, height) / kMaxCellsPerSide);
  origin_ = bounds.min;
  nx_ = std::clamp(static_cast<int>(std::ceil(width / cell_)), 1, kMaxCellsPerSide);
  ny_ = std::clamp(static_cast<int>(std::ceil(height / cell_)), 1, kMaxCellsPerSide);
  // Rounding in ceil must never leave the far edge uncovered.
  while (origin_.x + nx_ * cell_ < bounds.max.x || origin_.y + ny_ * cell_ < bounds.max.y) {
    cell_ *= 1.0 + 1e-9;
  }
  invCell_ = 1 / cell_;
  cells_.assign(static_cast<size_t>(nx_) * ny_, {});
}

bool UniformGrid::Covers(const Aabb& box) const {
  return nx_ > 0 && box.min.x >= origin_.x && box.min.y >= origin_.y &&
         box.max.x <= origin_.x + nx_ * cell_ && box.max.y <= origin_.y + ny_ * cell_;
}

bool UniformGrid::Range(const Aabb& box, int& x0, int& y0, int& x1, int& y1) const {
  if (nx_ == 0) return false;
  const double lx = (box.min.x - origin_.x) * invCell_, ly = (box.min.y - origin_.y) * invCell_;
  const double hx = (box.max.x - origin_.x) * invCell_, hy = (box.max.y - origin_.y) * invCell_;
  if (!(hx >= 0 && hy >= 0 && lx < nx_ && ly < ny_)) return false;
  x0 = ClampedCell(lx, nx_);
  y0 = ClampedCell(ly, ny_);
  x1 = ClampedCell(hx, nx_);
  y1 = ClampedCell(hy, ny_);
  return true;
}

void UniformGrid::CellsOfBox(const Aabb& box, std::vector<uint32_t>& out) const {
  ForEachCell(box, [&](uint32_t c) { out.push_back(c); });
}

void UniformGrid::CellsOfSegment(Vec2d a, Vec2d b, double pad, std::vector<uint32_t>& out) const {
  // The cells a point sweeping from a to b, grown by the pad, touches: the same walk as a cast.
  const double length = Length(b - a);
  if (!(length > 0)) {
    CellsOfBox(Aabb{a, a}.Grown(pad), out);
    return;
  }
  Sweep along = MakeSweep(a, (b - a) * (1 / length), length, 0);
  Walk(
      along, pad, [&](uint32_t c) { out.push_back(c); }, [](double) { return false; });
}

void UniformGrid::Insert(uint32_t item, const std::vector<uint32_t>& cells) {
  for (uint32_t c : cells) cells_[c].push_back(item);
}

void UniformGrid::Erase(uint32_t item, const std::vector<uint32_t>& cells) {
  // Order within a cell does not matter: queries break ties by item, not by visiting order.
  for (uint32_t c : cells) {
    auto& list = cells_[c];
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) continue;
    *it = list.back();
    list.pop_back();
  }
}

}  // namespace rb
