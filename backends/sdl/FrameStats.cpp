/*
 * Reduces the recorded frame costs to percentiles, shares and a one-line JSON summary. Each
 * percentile query copies one figure per frame into a scratch vector and sorts that, so the
 * recorded frames keep their order. Json draws on the other queries, sorting afresh for each of
 * its four percentiles.
 */
#include "sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rb::sdl {

namespace {

double NearestRank(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // The rank counts from 1: ten values at p = 50 give rank 5, index 4, and p = 99 gives 9.9,
  // rounded up to 10, the largest. p = 0 gives rank 0, taken as the smallest.
  double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * values.size());
  size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
  return values[std::min(index, values.size() - 1)];
}

}  // namespace

double FrameStats::Percentile(double p) const {
  std::vector<double> totals;
  totals.reserve(frames_.size());
  for (const Frame& f : frames_) totals.push_back(f.total());
  return NearestRank(std::move(totals), p);
}

double FrameStats::LogicPercentile(double p) const {
  std::vector<double> logic;
  logic.reserve(frames_.size());
  for (const Frame& f : frames_) logic.push_back(f.logic);
  return NearestRank(std::move(logic), p);
}

double FrameStats::LogicShare() const {
  double logic = 0, all = 0;
  for (const Frame& f : frames_) {
    logic += f.logic;
    all += f.total();
  }
  // With no frames, or only zero times, the share is 0 instead of a division by zero.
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
  char buf[320];
  std::snprintf(buf, sizeof buf,
                "{\"frames\":%zu,\"medianMs\":%.3f,\"p99Ms\":%.3f,\"logicShare\":%.3f,"
                "\"drawShare\":%.3f,\"logicP99Ms\":%.3f,\"logicMaxMs\":%.3f}",
                frames_.size(), Percentile(50), Percentile(99), LogicShare(), DrawShare(),
                LogicPercentile(99), LogicPercentile(100));
  return buf;
}

}  // namespace rb::sdl
