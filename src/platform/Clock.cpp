// Calendar arithmetic on ticks (proleptic Gregorian, exact integers) and the machine's clock.
#include "platform/Clock.h"

#include <time.h>

#include <cstdio>
#include <limits>

namespace rb {
namespace {

// C++ division rounds toward zero; this takes one off when the signs differ and something remains.
// FloorDiv(-1, 12) is -1 and FloorMod(-1, 12) is 11, so with a positive divisor the remainder is
// never negative.
int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int64_t FloorMod(int64_t a, int64_t b) {
  return a - FloorDiv(a, b) * b;
}

// Days from 1970-01-01 to the given date (the era-based civil calendar algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;                                    // [0, 399]
  // The 153-based term gives the days before a month counted from March: 0 for March, 155 / 5 = 31
  // for April, 308 / 5 = 61 for May.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On an era's last day, 146096, this is (146096
  // - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too many.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month 0 is March here, so 10 and 11 are January and February, and those two get back the year
  // that DaysFromCivil took off.
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

const int64_t kDaysBeforeUnixEpoch = -DaysFromCivil(1, 1, 1);  // 719162

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; Parse checks that first.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Adds `count` units of `unit` (> 0) ticks, saturating instead of overflowing.
int64_t AddScaled(int64_t total, int64_t count, int64_t unit) {
  // The unit is positive, so an overflow can only go the way `count` points, and its sign picks
  // the limit.
  int64_t scaled, sum;
  if (__builtin_mul_overflow(count, unit, &scaled) || __builtin_add_overflow(total, scaled, &sum)) {
    return count < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return sum;
}

// Reads exactly `width` digits at `pos`.
bool Digits(const std::string& text, size_t pos, size_t width, int& out) {
  // Signs and spaces are not digits, so "-123" fails. After a failure `out` may hold a partial
  // number.
  if (pos + width > text.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

namespace Ticks {

// Out-of-range fields carry over (month 13 is January of the next year, hour 24 the next day).
int64_t FromDateTime(const DateTime& dt) {
  // Month 0 of 2024 becomes -1 here, which floors to one year back and month 12: December 2023.
  const int64_t months = static_cast<int64_t>(dt.month) - 1;
  const int64_t year = static_cast<int64_t>(dt.year) + FloorDiv(months, 12);
  const int64_t month = FloorMod(months, 12) + 1;
  // The day is an offset from the first of the month, so day 0 is the last day of the month before
  // and day 32 runs into the next.
  const int64_t days = DaysFromCivil(year, month, 1) + kDaysBeforeUnixEpoch + dt.day - 1;
  int64_t ticks = AddScaled(0, days, PerDay);
  ticks = AddScaled(ticks, dt.hour, PerHour);
  ticks = AddScaled(ticks, dt.minute, PerMinute);
  ticks = AddScaled(ticks, dt.second, PerSecond);
  return AddScaled(ticks, dt.millisecond, PerMillisecond);
}

DateTime ToDateTime(int64_t ticks) {
  // Flooring keeps `rest` within one day even for negative ticks. What is left below a millisecond
  // is dropped, so converting back can come out up to 9,999 ticks lower.
  const int64_t days = FloorDiv(ticks, PerDay);
  int64_t rest = ticks - days * PerDay;
  DateTime dt;
  int64_t year;
  CivilFromDays(days - kDaysBeforeUnixEpoch, year, dt.month, dt.day);
  dt.year = static_cast<int>(year);
  dt.hour = static_cast<int>(rest / PerHour);
  rest %= PerHour;
  dt.minute = static_cast<int>(rest / PerMinute);
  rest %= PerMinute;
  dt.second = static_cast<int>(rest / PerSecond);
  rest %= PerSecond;
  dt.millisecond = static_cast<int>(rest / PerMillisecond);
  return dt;
}

int64_t DateOf(int64_t ticks) {
  return ticks - FloorMod(ticks, PerDay);
}

// 0001-01-01 was a Monday.
int DayOfWeek(int64_t ticks) {
  // Day 0 is a Monday, and adding one makes it 1; day 6 becomes 7, which wraps to 0 for Sunday.
  return static_cast<int>(FloorMod(FloorDiv(ticks, PerDay) + 1, 7));
}

std::string Format(int64_t ticks) {
  // Fractions of a second are cut, so parsing the result gives back the tick of the whole second,
  // for years 1 to 9999.
  DateTime dt = ToDateTime(ticks);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", dt.year, dt.month, dt.day,
                dt.hour, dt.minute, dt.second);
  return text;
}

bool Parse(const std::string& text, int64_t& ticks) {
  DateTime dt;
  // The length test stands ahead of the fixed separator positions, so a short text fails before
  // they are read. Fields not given keep their defaults, which makes a bare date midnight.
  if (!Digits(text, 0, 4, dt.year) || text.size() < 10 || text[4] != '-' ||
      !Digits(text, 5, 2, dt.month) || text[7] != '-' || !Digits(text, 8, 2, dt.day)) {
    return false;
  }
  size_t end = 10;
  if (text.size() > end) {
    if (text[end] != 'T' || !Digits(text, 11, 2, dt.hour) || text.size() < 16 || text[13] != ':' ||
        !Digits(text, 14, 2, dt.minute)) {
      return false;
    }
    end = 16;
    if (text.size() > end) {
      if (text[end] != ':' || !Digits(text, 17, 2, dt.second)) return false;
      end = 19;
    }
  }
  // Anything left over, such as a zone letter or a fraction, refuses the whole text.
  if (text.size() != end) return false;
  // FromDateTime would carry bad fields over, turning "2023-02-30" into March 2, so they are
  // refused here. The month is checked before DaysInMonth uses it, and `ticks` is untouched on
  // failure.
  if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
      dt.day > DaysInMonth(dt.year, dt.month) || dt.hour > 23 || dt.minute > 59 || dt.second > 59) {
    return false;
  }
  ticks = FromDateTime(dt);
  return true;
}

}  // namespace Ticks

int64_t SystemClock::NowTicks() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // A tick is 100 ns, so 123,456,789 ns is 1,234,567 ticks. They are added at the end because
  // DateTime stops at milliseconds.
  const int64_t fraction = now.tv_nsec / 100;
  tm local{};
  if (!localtime_r(&now.tv_sec, &local)) {
    // No time zone to be had: UTC is the least surprising stand-in.
    return (kDaysBeforeUnixEpoch * 86400 + now.tv_sec) * Ticks::PerSecond + fraction;
  }
  // The C library counts years from 1900 and months from 0. A leap second, 60, simply carries into
  // the next minute.
  DateTime dt{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour,        local.tm_min,     local.tm_sec};
  return Ticks::FromDateTime(dt) + fraction;
}

}  // namespace rb
