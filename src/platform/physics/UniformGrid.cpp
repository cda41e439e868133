// Cell bookkeeping of the broad-phase grid.
#include "platform/physics/UniformGrid.h"

namespace rb {

UniformGrid::UniformGrid(double baseCellSize) : baseCell_(baseCellSize), cell_(baseCellSize) {}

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
  cells_.assign(static_cast<size_t>(nx_) * ny_, {});
  cellStamp_.assign(cells_.size(), 0);
  stamp_ = 0;
}

bool UniformGrid::Covers(const Aabb& box) const {
  return nx_ > 0 && box.min.x >= origin_.x && box.min.y >= origin_.y &&
         box.max.x <= origin_.x + nx_ * cell_ && box.max.y <= origin_.y + ny_ * cell_;
}

bool UniformGrid::Range(const Aabb& box, int& x0, int& y0, int& x1, int& y1) const {
  if (nx_ == 0) return false;
  // Clamp in double before converting: the box may lie anywhere.
  double fx0 = std::floor((box.min.x - origin_.x) / cell_);
  double fy0 = std::floor((box.min.y - origin_.y) / cell_);
  double fx1 = std::floor((box.max.x - origin_.x) / cell_);
  double fy1 = std::floor((box.max.y - origin_.y) / cell_);
  if (!(fx1 >= 0 && fy1 >= 0 && fx0 < nx_ && fy0 < ny_)) return false;
  x0 = static_cast<int>(std::max(fx0, 0.0));
  y0 = static_cast<int>(std::max(fy0, 0.0));
  x1 = static_cast<int>(std::min(fx1, nx_ - 1.0));
  y1 = static_cast<int>(std::min(fy1, ny_ - 1.0));
  return true;
}

void UniformGrid::CellsOfBox(const Aabb& box, std::vector<uint32_t>& out) const {
  ForEachCell(box, [&](uint32_t c) { out.push_back(c); });
}

void UniformGrid::CellsOfSegment(Vec2d a, Vec2d b, double pad, std::vector<uint32_t>& out) const {
  // Column by column: the part of the segment inside each column strip, grown by the pad.
  if (a.x > b.x) std::swap(a, b);
  Aabb whole{{a.x, std::min(a.y, b.y)}, {b.x, std::max(a.y, b.y)}};
  int x0, y0, x1, y1;
  if (!Range(whole.Grown(pad), x0, y0, x1, y1)) return;
  const double dx = b.x - a.x;
  for (int x = x0; x <= x1; ++x) {
    double left = std::max(a.x, origin_.x + x * cell_ - pad);
    double right = std::min(b.x, origin_.x + (x + 1) * cell_ + pad);
    double ya = a.y, yb = b.y;
    if (dx > 0) {
      double slope = (b.y - a.y) / dx;
      ya = a.y + slope * (std::max(left, a.x) - a.x);
      yb = a.y + slope * (std::min(right, b.x) - a.x);
    }
    double middle = origin_.x + (x + 0.5) * cell_;
    Aabb column{{middle, std::min(ya, yb) - pad}, {middle, std::max(ya, yb) + pad}};
    int cx0, cy0, cx1, cy1;
    if (!Range(column, cx0, cy0, cx1, cy1)) continue;
    for (int y = cy0; y <= cy1; ++y) out.push_back(static_cast<uint32_t>(y * nx_ + x));
  }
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

uint32_t UniformGrid::NextStamp() const {
  if (++stamp_ == 0) {
    std::fill(cellStamp_.begin(), cellStamp_.end(), 0);
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace rb
