// Countdown texts.
#include "progression/Countdown.h"

#include "core/Format.h"
#include "platform/Clock.h"

namespace rb {

// At 22:00 this gives two hours.
int64_t Countdown::ToNextMidnight(int64_t now) {
  return Ticks::DateOf(now) + Ticks::PerDay - now;
}

// Part seconds are dropped: 90061.9 seconds reads "Next in 25 : 01 : 01".
std::string Countdown::Text(int64_t remainingTicks) {
  const int64_t seconds = remainingTicks > 0 ? remainingTicks / Ticks::PerSecond : 0;
  return Format(kFormat, seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

}  // namespace rb
