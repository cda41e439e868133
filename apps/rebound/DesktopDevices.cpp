#include "DesktopDevices.h"

#include <SDL.h>

#include "platform/Debug.h"

namespace rb::app {

void DesktopUrlOpener::OpenURL(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Debug::LogWarning("[Desktop] not opening '" + url + "': only web addresses are opened");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0)
    Debug::LogWarning("[Desktop] could not open " + url + ": " + SDL_GetError());
}

}  // namespace rb::app
