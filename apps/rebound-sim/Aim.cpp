#include "Aim.h"

#include <cmath>
#include <cstdio>

#include "Options.h"

namespace rb::sim {

bool ParseAim(const std::string& text, Vector2& aim) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  if (!ParseFinite(text.substr(0, comma), aim.x) || !ParseFinite(text.substr(comma + 1), aim.y))
    return false;
  return aim.SqrMagnitude() > 0;
}

std::string AimText(double degrees) {
  const double radians = degrees * 3.14159265358979323846 / 180.0;
  char text[48];
  std::snprintf(text, sizeof text, "%.4f,%.4f", std::cos(radians), std::sin(radians));
  return text;
}

}  // namespace rb::sim
