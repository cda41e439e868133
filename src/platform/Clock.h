// Local wall-clock time as 64-bit ticks: 100 ns intervals since 0001-01-01 00:00 local time.
#pragma once

#include <cstdint>
#include <string>

namespace rb {

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowTicks() const = 0;  // local time
};

namespace Ticks {
constexpr int64_t PerMillisecond = 10'000;
constexpr int64_t PerSecond = 10'000'000;
constexpr int64_t PerMinute = 60 * PerSecond;
constexpr int64_t PerHour = 60 * PerMinute;
constexpr int64_t PerDay = 24 * PerHour;

int64_t FromDateTime(const DateTime& dt);
DateTime ToDateTime(int64_t ticks);
int64_t DateOf(int64_t ticks);                        // midnight of the same local day
int DayOfWeek(int64_t ticks);                         // 0 = Sunday
std::string Format(int64_t ticks);                    // "YYYY-MM-DDTHH:MM:SS"
bool Parse(const std::string& text, int64_t& ticks);  // accepts "YYYY-MM-DD[THH:MM[:SS]]"
}  // namespace Ticks

// The machine's local time.
class SystemClock final : public Clock {
 public:
  int64_t NowTicks() const override;
};

// A clock that stands still until moved; for tests and the headless runner.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(int64_t ticks = 0) : ticks_(ticks) {}
  int64_t NowTicks() const override { return ticks_; }
  void Set(int64_t ticks) { ticks_ = ticks; }
  void Advance(int64_t ticks) { ticks_ += ticks; }

 private:
  int64_t ticks_;
};

}  // namespace rb
