// The press feedback every button shares: while held, the element shrinks from its resting
// scale towards rest × factor over ZoomOutTime of game time; on release it snaps back at once.
#pragma once

#include "platform/Math.h"
#include "platform/Transform.h"

namespace rb {

struct PressScale {
  static constexpr float ZoomOutTime = 0.1f;
  static constexpr float ZoomInTime = 0.1f;

  bool running = false;
  float elapsed = 0;
  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

  void Begin(Vector3 rest, float factor) {
    running = true;
    elapsed = 0;
    from = rest;
    to = rest * factor;
  }
  // One frame of `delta` game seconds.
  void Step(Transform& t, float delta) {
    if (!running) return;
    elapsed += delta;
    float k = elapsed / ZoomOutTime;
    if (k >= 1) {
      k = 1;
      running = false;
    }
    t.SetLocalScale(from + (to - from) * k);
  }
  void Release(Transform& t, Vector3 rest) {
    running = false;
    t.SetLocalScale(rest);
  }
};

}  // namespace rb
