// The countdown texts of the daily screens: "Next in HH : MM : SS" to a deadline.
#pragma once

#include <cstdint>
#include <string>

namespace rb {

struct Countdown {
  static constexpr const char* kFormat = "Next in {0:00} : {1:00} : {2:00}";

  // Ticks from `now` to the next local midnight: a whole day at midnight itself.
  static int64_t ToNextMidnight(int64_t now);
  // Whole hours (not wrapped at 24), minutes modulo 60, seconds modulo 60; a deadline already
  // passed shows zeros.
  static std::string Text(int64_t remainingTicks);
};

}  // namespace rb
