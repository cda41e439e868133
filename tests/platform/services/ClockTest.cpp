// Ticks and the calendar: known dates, a day-by-day walk across the leap-year rules, text forms,
// and the system clock reading local time.
#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <string>

namespace rb {
namespace {

// Compares the seven calendar fields one by one, so a round trip is checked down to the
// millisecond.
bool SameDate(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
}

// A tick is 100 ns, counted from 0001-01-01. 1970-01-01 is 719162 days later, and 719162 * 86400 s
// * 10,000,000 gives 621355968000000000.
TEST(ClockTest, KnownDatesHaveKnownTicks) {
  struct Case {
    DateTime date;
    int64_t ticks;
    int dayOfWeek;  // 0 = Sunday
    const char* text;
  };
  const Case cases[] = {
      {{1, 1, 1}, 0, 1, "0001-01-01T00:00:00"},
      {{1970, 1, 1}, 621355968000000000, 4, "1970-01-01T00:00:00"},
      {{1900, 3, 1}, 599317056000000000, 4, "1900-03-01T00:00:00"},
      {{2000, 1, 1}, 630822816000000000, 6, "2000-01-01T00:00:00"},
      {{2024, 2, 29, 12, 34, 56}, 638448068960000000, 4, "2024-02-29T12:34:56"},
      {{2100, 2, 28, 23, 59, 59}, 662431391990000000, 0, "2100-02-28T23:59:59"},
      {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000, 5, "9999-12-31T23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Ticks::FromDateTime(c.date), c.ticks);
    EXPECT_TRUE(SameDate(Ticks::ToDateTime(c.ticks), c.date));
    EXPECT_EQ(Ticks::DayOfWeek(c.ticks), c.dayOfWeek);
    // Format stops at whole seconds: the last case carries 999 ms, yet its text ends in :59.
    EXPECT_EQ(Ticks::Format(c.ticks), c.text);
    EXPECT_EQ(Ticks::DateOf(c.ticks), Ticks::FromDateTime({c.date.year, c.date.month, c.date.day}));
  }
}

TEST(ClockTest, EveryDayAcrossThreeCenturiesFollowsTheCalendar) {
  // An independent walk: 1896 to 2104 crosses 1900 and 2100 (not leap) and 2000 (leap).
  auto daysIn = [](int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
  };
  // Only the starting tick and weekday come from the code under test; from here both advance by
  // plain addition. A wrong leap day would show as a mismatch on the very next date.
  int64_t ticks = Ticks::FromDateTime({1896, 1, 1});
  int weekday = Ticks::DayOfWeek(ticks);
  for (int y = 1896; y <= 2104; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= daysIn(y, m); ++d) {
        // Hour, minute, second and millisecond all differ and none is zero, so swapped or dropped
        // fields cannot cancel out.
        const DateTime midday{y, m, d, 13, 7, 9, 250};
        const int64_t at = ticks + 13 * Ticks::PerHour + 7 * Ticks::PerMinute +
                           9 * Ticks::PerSecond + 250 * Ticks::PerMillisecond;
        // ASSERT ends the walk at the first wrong day; otherwise one calendar error could repeat
        // over the rest of some 76,000 days.
        ASSERT_EQ(Ticks::FromDateTime({y, m, d}), ticks) << y << "-" << m << "-" << d;
        ASSERT_EQ(Ticks::FromDateTime(midday), at);
        ASSERT_TRUE(SameDate(Ticks::ToDateTime(at), midday)) << Ticks::Format(at);
        ASSERT_EQ(Ticks::DateOf(at), ticks);
        ASSERT_EQ(Ticks::DayOfWeek(at), weekday);
        ticks += Ticks::PerDay;
        weekday = (weekday + 1) % 7;
      }
    }
  }
}

TEST(ClockTest, OutOfRangeFieldsCarryOver) {
  EXPECT_EQ(Ticks::FromDateTime({2023, 13, 1}), Ticks::FromDateTime({2024, 1, 1}));
  // Day 0 is the day before the first of the month, so the month's start has to be found before
  // days are added: 1 March 2024 less one day is 29 February.
  EXPECT_EQ(Ticks::FromDateTime({2024, 3, 0}), Ticks::FromDateTime({2024, 2, 29}));
  EXPECT_EQ(Ticks::FromDateTime({2024, 0, 1}), Ticks::FromDateTime({2023, 12, 1}));
  EXPECT_EQ(Ticks::FromDateTime({2024, 2, 28, 24}), Ticks::FromDateTime({2024, 2, 29}));
  EXPECT_EQ(Ticks::FromDateTime({2024, 1, 1, 0, 0, -1}),
            Ticks::FromDateTime({2023, 12, 31, 23, 59, 59}));
  // Absurd fields saturate rather than overflow.
  EXPECT_EQ(Ticks::FromDateTime({2000000000, 1, 1, 2000000000}), INT64_MAX);
}

TEST(ClockTest, ParseAcceptsDatesWithOptionalTimeAndRefusesTheRest) {
  struct Good {
    const char* text;
    DateTime date;
  };
  for (const Good& g :
       {Good{"2024-02-29", {2024, 2, 29}}, Good{"2024-02-29T13:05", {2024, 2, 29, 13, 5}},
        Good{"1999-12-31T23:59:59", {1999, 12, 31, 23, 59, 59}},
        Good{"0001-01-01T00:00:00", {1, 1, 1}}}) {
    // Starts at -1 because 0001-01-01 parses to 0; from a start of 0 an output left unwritten
    // would pass.
    int64_t ticks = -1;
    EXPECT_TRUE(Ticks::Parse(g.text, ticks)) << g.text;
    EXPECT_EQ(ticks, Ticks::FromDateTime(g.date)) << g.text;
  }
  // Parse is stricter than FromDateTime: 24:00 and month 13 carry over there but are refused here.
  // Field widths are fixed, a sign cannot stand in for a digit, and nothing may follow the last
  // field, not even a Z.
  for (const char* bad :
       {"", "2024", "2023-02-29", "2100-02-29", "2024-13-01", "2024-00-10", "2024-04-31",
        "2024-1-01", "0000-01-01", "2024-01-01T", "2024-01-01T24:00", "2024-01-01T10:60",
        "2024-01-01T10:00:60", "2024-01-01 10:00", "2024-01-01T10:00:00Z", "2024-01-01x",
        "+024-01-01", "2024-01-01T1:00"}) {
    // An arbitrary mark: a refused text must leave the caller's value as it was.
    int64_t ticks = 77;
    EXPECT_FALSE(Ticks::Parse(bad, ticks)) << bad;
    EXPECT_EQ(ticks, 77) << bad;
  }
  int64_t ticks = 0;
  // This value has no fraction of a second, so the text form loses nothing and the round trip is
  // exact.
  ASSERT_TRUE(Ticks::Parse(Ticks::Format(638448068960000000), ticks));
  EXPECT_EQ(ticks, 638448068960000000);
}

// Restores the time zone when it goes.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The text is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Changing TZ alone is not enough; tzset makes the C library read it again.
    tzset();
  }
  ~ZoneScope() {
    // A variable that was not there before is removed rather than set to an empty text, which the
    // C library may read as a zone of its own.
    if (old_.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", old_.c_str(), 1);
    }
    tzset();
  }

 private:
  std::string old_;
};

TEST(ClockTest, SystemClockReadsLocalWallClockTime) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build's local time is the JavaScript host's time zone; TZ set "
                  "by the test does not reach it";
#endif
  const int64_t utcEpoch = Ticks::FromDateTime({1970, 1, 1});
  // POSIX zone texts count westward, so their sign is the reverse of the offset: XYZ-5:45 lies 5 *
  // 60 + 45 = 345 minutes ahead of UTC and ABC+10 lies 600 behind. They name no daylight rule, so
  // the offset holds all year.
  for (auto [zone, offsetMinutes] :
       {std::pair{"UTC0", 0}, std::pair{"XYZ-5:45", 345}, std::pair{"ABC+10", -600}}) {
    SCOPED_TRACE(zone);
    ZoneScope scope(zone);
    const int64_t before = utcEpoch + static_cast<int64_t>(time(nullptr)) * Ticks::PerSecond;
    const int64_t now = SystemClock().NowTicks();
    // time() cuts to whole seconds while the clock may carry a fraction. One extra second makes
    // the upper bound lie beyond any reading taken in between, hence the strict comparison for it
    // below.
    const int64_t after = utcEpoch + (static_cast<int64_t>(time(nullptr)) + 1) * Ticks::PerSecond;
    const int64_t offset = offsetMinutes * Ticks::PerMinute;
    EXPECT_GE(now, before + offset);
    EXPECT_LT(now, after + offset);
  }
}

}  // namespace
}  // namespace rb
