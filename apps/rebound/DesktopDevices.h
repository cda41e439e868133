// The device services of the desktop: addresses open in the system's browser, a desk has no
// vibration motor, and the network is taken as reachable.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Clock.h"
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

// The local time: the machine's, or from a set start (--now) running on with the game's
// unscaled time, so an offscreen run (1/60 s a frame) reads the same times every replay.
class DesktopClock final : public Clock {
 public:
  void StartAt(std::optional<int64_t> ticks) { start_ = ticks; }
  int64_t NowTicks() const override;

 private:
  SystemClock system_;
  std::optional<int64_t> start_;
};

}  // namespace rb::app
