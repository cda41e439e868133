// The device services of the desktop: addresses open in the system's browser, a desk has no
// vibration motor, and the network is taken as reachable.
#pragma once

#include "platform/DeviceServices.h"

namespace rb::app {

class DesktopHaptics final : public Haptics {
 public:
  void Pulse(HapticKind) override {}
};

class DesktopUrlOpener final : public UrlOpener {
 public:
  // Only web addresses are handed to the system; anything else is logged and dropped.
  void OpenURL(const std::string& url) override;
};

}  // namespace rb::app
