#include "platform/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rb {
namespace {

template <class T>
T ReadBack(const std::string& text) {
  if constexpr (sizeof(T) == sizeof(float))
    return std::strtof(text.c_str(), nullptr);
  else
    return std::strtod(text.c_str(), nullptr);
}

// Adds `step` (+1 or -1) to a decimal digit string as a whole number; false when the digit count
// would change (such a neighbour has fewer or more digits and is tried at another length).
bool StepDigits(std::string& digits, int step) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (step > 0 && digits[i] == '9') {
      digits[i] = '0';
      continue;
    }
    if (step < 0 && digits[i] == '0') {
      digits[i] = '9';
      continue;
    }
    digits[i] = static_cast<char>(digits[i] + step);
    return !(digits[0] == '0' && digits.size() > 1);
  }
  return false;
}

std::string Scientific(const std::string& digits, int exponent) {
  std::string s(1, digits[0]);
  if (digits.size() > 1) s += "." + digits.substr(1);
  char e[16];
  std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return s + e;
}

std::string Fixed(const std::string& digits, int exponent) {
  const int n = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  if (n <= exponent + 1) return digits + std::string(static_cast<size_t>(exponent + 1 - n), '0');
  return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<size_t>(exponent + 1));
}

template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const std::string sign = std::signbit(value) ? "-" : "";
  const T magnitude = std::fabs(value);
  const int maxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
  std::string digits;
  int exponent = 0;
  for (int n = 1; n <= maxDigits; ++n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(magnitude));
    const std::string text(buf);
    const size_t e = text.find('e');
    std::string d = text.substr(0, e);
    if (d.size() > 1) d.erase(1, 1);  // the point
    const int exp = std::atoi(text.c_str() + e + 1);
    // The nearest n-digit decimal can miss the value's rounding range where that range is
    // lopsided (at a power of two) while a neighbour one step further out still hits it.
    std::string candidates[3] = {d, d, d};
    const bool up = StepDigits(candidates[1], 1), down = StepDigits(candidates[2], -1);
    for (int c = 0; c < 3; ++c) {
      if ((c == 1 && !up) || (c == 2 && !down)) continue;
      if (ReadBack<T>(Scientific(candidates[c], exp)) == magnitude) {
        digits = candidates[c];
        exponent = exp;
        break;
      }
    }
    if (!digits.empty()) break;
  }
  const std::string scientific = Scientific(digits, exponent);
  std::string fixed = Fixed(digits, exponent);
  if (fixed.size() > scientific.size()) return sign + scientific;
  // A whole number longer than its digits is written out exactly ("22241599488", not
  // "22241600000"), as the standard library does; it is as long either way.
  if (exponent + 1 > static_cast<int>(digits.size())) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(magnitude));
    fixed = buf;
  }
  return sign + fixed;
}

template <class T>
bool Parse(std::string_view text, T& value) {
  std::string_view body = text;
  if (!body.empty() && body[0] == '-') body.remove_prefix(1);
  if (body.empty() || !(body[0] == '.' || (body[0] >= '0' && body[0] <= '9'))) return false;
  if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  T parsed;
  if constexpr (sizeof(T) == sizeof(float))
    parsed = std::strtof(copy.c_str(), &end);
  else
    parsed = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  if (errno == ERANGE && std::isinf(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace

std::string ShortestText(float value) {
  return Shortest(value);
}

std::string ShortestText(double value) {
  return Shortest(value);
}

bool ParseFloat(std::string_view text, float& value) {
  return Parse(text, value);
}

bool ParseDouble(std::string_view text, double& value) {
  return Parse(text, value);
}

}  // namespace rb
