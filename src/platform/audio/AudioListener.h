// The ear of the game: one master volume over every source, and a pause that holds every
// sound (and the sources' clocks) at once.
#pragma once

namespace rb {

class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);  // clamped to 0..1
  static bool pause();
  static void SetPause(bool paused);
  // Full volume, not paused.
  static void Reset();
};

}  // namespace rb
