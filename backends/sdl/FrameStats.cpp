#include "sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rb::sdl {

double FrameStats::Percentile(double p) const {
  if (frames_.empty()) return 0;
  std::vector<double> totals;
  totals.reserve(frames_.size());
  for (const Frame& f : frames_) totals.push_back(f.total());
  std::sort(totals.begin(), totals.end());
  double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * totals.size());
  size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return totals[std::min(index, totals.size() - 1)];
}

double FrameStats::LogicShare() const {
  double logic = 0, all = 0;
  for (const Frame& f : frames_) {
    logic += f.logic;
    all += f.total();
  }
  return all > 0 ? logic / all : 0;
}

double FrameStats::DrawShare() const {
  double draw = 0, all = 0;
  for (const Frame& f : frames_) {
    draw += f.list + f.draw;
    all += f.total();
  }
  return all > 0 ? draw / all : 0;
}

std::string FrameStats::Json() const {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"frames\":%zu,\"medianMs\":%.3f,\"p99Ms\":%.3f,\"logicShare\":%.3f,"
                "\"drawShare\":%.3f}",
                frames_.size(), Percentile(50), Percentile(99), LogicShare(), DrawShare());
  return buf;
}

}  // namespace rb::sdl
