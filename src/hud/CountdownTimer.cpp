/*
 * Runs the countdown as a coroutine on the owner, with timeRemain as the state that the loop,
 * DecreaseCountdown and StreamIsLive share.
 */
#include "hud/CountdownTimer.h"

#include <algorithm>

namespace rb {

void CountdownTimer::Start(Component& owner, float time, std::function<void(float)> onTick,
                           std::function<void()> onComplete, float step) {
  // Comes before the time check, so a start with 0 still ends a running countdown.
  DisposeStream();
  if (time <= 0) return;
  counterStep = step > 0 ? step : 1;
  timeRemain = time;
  owner_ = &owner;
  stream_ = owner.StartCoroutine(Run(std::move(onTick), std::move(onComplete)));
}

Routine CountdownTimer::Run(std::function<void(float)> onTick, std::function<void()> onComplete) {
  while (timeRemain > 0) {
    co_await WaitForSeconds{counterStep};
    // The last tick can be negative: 2.5 in steps of 1 reports 1.5, 0.5 and -0.5.
    timeRemain -= counterStep;
    if (onTick) onTick(timeRemain);
  }
  timeRemain = 0;
  if (onComplete) onComplete();
}

void CountdownTimer::DisposeStream() {
  if (Component* owner = owner_.get()) owner->StopCoroutine(stream_);
  stream_ = {};
  timeRemain = 0;
}

void CountdownTimer::DecreaseCountdown(float t) {
  timeRemain = std::max(0.f, timeRemain - t);
}

}  // namespace rb
