/*
 * Keeps the master volume and the pause flag in one process-wide state. A new volume is only
 * stored, for sources to read when they work out their effective volume, while a change of pause
 * goes to the backend at once.
 */
#include "platform/audio/AudioListener.h"

#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioBackend.h"

namespace rb {
namespace {

struct ListenerState {
  float volume = 1;
  bool paused = false;
};

ListenerState& L() {
  static ListenerState s;
  return s;
}

}  // namespace

float AudioListener::volume() {
  return L().volume;
}

void AudioListener::SetVolume(float volume) {
  // NaN counts as silence.
  L().volume = std::isnan(volume) ? 0.f : Mathf::Clamp01(volume);
}

bool AudioListener::pause() {
  return L().paused;
}

void AudioListener::SetPause(bool paused) {
  if (L().paused == paused) return;
  L().paused = paused;
  AudioBackend::Current().SetPaused(paused);
}

void AudioListener::Reset() {
  L() = ListenerState{};
}

}  // namespace rb
