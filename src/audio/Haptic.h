// Haptic pulses through the device interface, only while the player has vibration on (the
// "Vibration" setting). The desktop has no motor; the headless runner records every pulse.
#pragma once

#include "platform/DeviceServices.h"

namespace rb {

class Haptic {
 public:
  // True when a pulse was sent.
  static bool Pulse(HapticKind kind = HapticKind::Light);
};

}  // namespace rb
