// A countdown in steps of game time, run by a component: every step lowers the time left and
// tells `onTick`; when nothing is left `onComplete` runs and the countdown ends.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace rb {

class CountdownTimer {
 public:
  float counterStep = 1;
  float timeRemain = 0;

  CountdownTimer() = default;
  // Starts on `owner` (a time of 0 or less starts nothing); a running countdown is replaced.
  void Start(Component& owner, float time, std::function<void(float)> onTick,
             std::function<void()> onComplete, float step = 1);
  void DisposeStream();
  bool StreamIsLive() const { return timeRemain > 0; }
  // Lowers the time left by `t`, not below 0.
  void DecreaseCountdown(float t);

 private:
  Routine Run(std::function<void(float)> onTick, std::function<void()> onComplete);

  Handle<Component> owner_;
  RoutineHandle stream_;
};

}  // namespace rb
