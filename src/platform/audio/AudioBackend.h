// What plays the sounds. The audio model tells the backend what each source does; the SDL build
// plays it, the headless build records it. Volumes are final (source volume, mute and the
// listener's volume applied), 0..1.
#pragma once

#include <cstdint>
#include <string>

namespace rb {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` on the source's own channel, replacing what it played there.
  virtual void Play(uint64_t sourceId, const std::string& clip, float volume, bool loop) = 0;
  // Plays `clip` once beside whatever the source plays.
  virtual void PlayOneShot(uint64_t sourceId, const std::string& clip, float volume) = 0;
  // Silences everything of the source, its one-shots included.
  virtual void Stop(uint64_t sourceId) = 0;
  virtual void Pause(uint64_t sourceId) = 0;
  virtual void Resume(uint64_t sourceId) = 0;
  // The source's new final volume; its one-shots keep their scale relative to it.
  virtual void SetVolume(uint64_t sourceId, float volume) = 0;
  // Every sound held or let go at once (the listener's pause).
  virtual void SetPaused(bool paused) = 0;

  // The installed backend (not owned), or a silent one.
  static AudioBackend& Current();
  static void Install(AudioBackend* backend);  // nullptr puts the silent one back
};

}  // namespace rb
