// Frame-cost figures: per frame, the milliseconds of game logic, of building the render list
// and of drawing; at the end the median and 99th percentile and each part's share.
#pragma once

#include <string>
#include <vector>

namespace rb::sdl {

class FrameStats {
 public:
  struct Frame {
    double logic = 0, list = 0, draw = 0;  // milliseconds
    double total() const { return logic + list + draw; }
  };
  void Add(const Frame& f) { frames_.push_back(f); }
  size_t Count() const { return frames_.size(); }

  // The value below which `p` percent of the frames' totals lie (nearest rank); 0 when empty.
  double Percentile(double p) const;
  // The same of the game logic alone.
  double LogicPercentile(double p) const;
  // Shares of the summed time, 0..1.
  double LogicShare() const;
  double DrawShare() const;  // drawing together with building the list it draws
  // {"frames":..,"medianMs":..,"p99Ms":..,"logicShare":..,"drawShare":..,"logicP99Ms":..,
  //  "logicMaxMs":..}
  std::string Json() const;

 private:
  std::vector<Frame> frames_;
};

}  // namespace rb::sdl
