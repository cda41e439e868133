// A sound emitter on a scene object: one clip at a time on its own channel, plus one-shots
// beside it. The model keeps time itself (real time, held while paused), so isPlaying turns
// false when a clip that does not loop has run its length, on every backend alike.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace rb {

class AudioSource final : public Component {
  REBOUND_COMPONENT(AudioSource)

 public:
  AudioClip clip;
  float volume = 1;  // 0..1; changes reach the backend at the end of the frame
  float pitch = 1;   // kept for content; backends play at normal speed
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays `clip` each time the component is enabled

  // Plays `clip` from the start (a disabled source, or one without a clip, logs and stays
  // silent).
  void Play();
  void Pause();
  void UnPause();
  // Stops the clip and the one-shots.
  void Stop();
  // Plays `clip` once beside the source's own clip, at volume × volumeScale.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

  // The clip or a one-shot is sounding (false while paused).
  bool isPlaying() const;
  bool isPaused() const { return rt_.paused; }
  float time() const;  // seconds into the clip
  // Volume, mute and the listener's volume together.
  float EffectiveVolume() const;
  uint64_t sourceId() const { return InstanceId(); }

  // Advances the source's clock; the frame loop calls it with real time.
  void Tick(float realSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Run-time state: a copy made by Instantiate starts silent.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    bool playing = false;
    bool paused = false;
    float elapsed = 0;
    std::vector<float> oneShotsLeft;  // seconds each one-shot still sounds
    float sentVolume = -1;
  };
  bool CanPlay(const AudioClip& c, const char* what) const;

  Runtime rt_;
};

}  // namespace rb
