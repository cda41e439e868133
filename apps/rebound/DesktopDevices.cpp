/*
 * Opens web links through SDL, where failures only reach the log, and tells local time.
 */
#include "DesktopDevices.h"

#include <SDL.h>

#include <cmath>

#include "platform/Debug.h"
#include "platform/Time.h"

namespace rb::app {

void DesktopUrlOpener::OpenURL(const std::string& url) {
  // rfind from position 0 matches only a prefix, in lower case.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Debug::LogWarning("[Desktop] not opening '" + url + "': only web addresses are opened");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    Debug::LogWarning("[Desktop] could not open " + url + ": " + SDL_GetError());
}

int64_t DesktopClock::NowTicks() const {
  if (!start_) return system_.NowTicks();
  // Half a second of play adds PerSecond / 2 ticks to the start.
  return *start_ +
         std::llround(Time::realtimeSinceStartup() * static_cast<double>(Ticks::PerSecond));
}

}  // namespace rb::app
