/*
 * Holds the screen's size, density and safe area in one shared state, and checks each change
 * before storing it. Set the resolution first: it resets the safe area, and SetSafeArea clips to
 * the size stored at that moment.
 */
#include "platform/Screen.h"

#include <cmath>
#include <string>

#include "platform/Debug.h"

namespace rb {
namespace {

struct ScreenState {
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;
  float dpi = Screen::kDefaultDpi;
  Rect safeArea{0, 0, float(Screen::kReferenceWidth), float(Screen::kReferenceHeight)};
};

ScreenState& S() {
  static ScreenState s;
  return s;
}

}  // namespace

int Screen::width() {
  return S().width;
}
int Screen::height() {
  return S().height;
}
float Screen::dpi() {
  return S().dpi;
}
Rect Screen::safeArea() {
  return S().safeArea;
}

void Screen::SetResolution(int width, int height, float dpi) {
  if (width < 1 || height < 1) {
    Debug::LogError("[Screen] Ignored a resolution of " + std::to_string(width) + " x " +
                    std::to_string(height) + ": both sides must be at least one pixel");
    return;
  }
  ScreenState& s = S();
  s.width = width;
  s.height = height;
  // A bad density does not reject the size; it only falls back to the default.
  s.dpi = (std::isfinite(dpi) && dpi > 0) ? dpi : kDefaultDpi;
  s.safeArea = {0, 0, float(width), float(height)};
}

void Screen::SetSafeArea(Rect area) {
  ScreenState& s = S();
  if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) ||
      !std::isfinite(area.height)) {
    Debug::LogError("[Screen] Ignored a safe area that is not finite");
    return;
  }
  // Clips the corners, not the size: on a 1080 wide screen, x = -50 with width 200 gives x0 = 0
  // and x1 = 150, so the width becomes 150. The lower bounds x0 and y0 keep the sides from going
  // negative.
  float x0 = Mathf::Clamp(area.x, 0.f, float(s.width));
  float y0 = Mathf::Clamp(area.y, 0.f, float(s.height));
  float x1 = Mathf::Clamp(area.x + std::max(area.width, 0.f), x0, float(s.width));
  float y1 = Mathf::Clamp(area.y + std::max(area.height, 0.f), y0, float(s.height));
  s.safeArea = {x0, y0, x1 - x0, y1 - y0};
}

void Screen::Reset() {
  S() = ScreenState{};
}

}  // namespace rb
