/*
 * Holds one deadline, next_, and moves it on by kFrame per call, so small oversleeps do not add
 * up.
 */
#include "FramePacer.h"

#include <thread>

namespace rb::app {

void FramePacer::Wait() {
  const Clock::time_point now = Clock::now();
  // The first call, or one a whole frame or more late, restarts the schedule; a smaller delay is
  // caught up.
  if (next_ == Clock::time_point{} || now >= next_ + kFrame) {
    next_ = now + kFrame;
    return;
  }
  if (now < next_) std::this_thread::sleep_until(next_);
  next_ += kFrame;
}

}  // namespace rb::app
