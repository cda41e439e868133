/*
 * Sends a pulse only when a sound manager exists and its vibration setting is on.
 */
#include "audio/Haptic.h"

#include "audio/SoundManager.h"
#include "platform/Services.h"

namespace rb {

bool Haptic::Pulse(HapticKind kind) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound || !sound->Vibration()) return false;
  Services::GetHaptics().Pulse(kind);
  return true;
}

}  // namespace rb
