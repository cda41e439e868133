/*
 * Turns bad time scales into 1 and restarts the clocks, keeping the fixed step.
 */
#include "platform/Time.h"

#include <cmath>

namespace rb {

void Time::SetTimeScale(float scale) {
  timeScale_ = (std::isfinite(scale) && scale >= 0) ? scale : 1.f;
}

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

}  // namespace rb
