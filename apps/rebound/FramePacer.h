// Keeps the desktop loop at 60 frames a second when nothing else does: after each frame it sleeps
// out the rest of its 1/60 s instead of starting the next one at once. Where vsync is in effect
// the present already waited and the pacer finds no time left to sleep.
#pragma once

#include <chrono>

namespace rb::app {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::microseconds(16667);

  // Sleeps until a frame's time has passed since the last call. A frame that took longer
  // (a stall) sets the pace from now, so no burst of frames follows it.
  void Wait();

 private:
  Clock::time_point next_{};
};

}  // namespace rb::app
