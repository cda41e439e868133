#include "Aim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Options.h"

namespace rb::sim {

// Only the direction counts. One far outside the usual sizes is brought to a larger component
// of 1, so that its length neither overflows (3e38,3e38) nor vanishes (1e-30,1e-30) on the way
// to the gun: both fire as 1,1 does.
bool ParseAim(const std::string& text, Vector2& aim) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  if (!ParseFinite(text.substr(0, comma), aim.x) || !ParseFinite(text.substr(comma + 1), aim.y))
    return false;
  const float larger = std::max(std::fabs(aim.x), std::fabs(aim.y));
  if (larger == 0) return false;
  if (larger > 1e6f || larger < 1e-6f) aim = {aim.x / larger, aim.y / larger};
  return true;
}

std::string AimText(double degrees) {
  const double radians = degrees * 3.14159265358979323846 / 180.0;
  char text[48];
  std::snprintf(text, sizeof text, "%.4f,%.4f", std::cos(radians), std::sin(radians));
  return text;
}

}  // namespace rb::sim
