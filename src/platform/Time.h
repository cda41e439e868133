// Frame time: the global time scale, scaled and unscaled deltas and clocks, the frame count.
// Game time follows the time scale (0 while paused, 2 in fast-forward); real time does not.
#pragma once

#include <cmath>
#include <cstdint>

namespace rb {

class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double realtimeSinceStartup() { return unscaledTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale);
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0 ? dt : fixedDeltaTime_; }
  static uint64_t frameCount() { return frameCount_; }

 private:
  friend class World;
  static void BeginFrame(float unscaledDelta) {
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0) unscaledDelta = 0;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    ++frameCount_;
  }
  static void Reset();

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline uint64_t frameCount_ = 0;
};

}  // namespace rb
