// The headless audio backend: plays nothing and keeps every request in order, so tests can
// check what the game asked to hear.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rb {

class RecordingAudioBackend final : public AudioBackend {
 public:
  enum class Kind { Play, OneShot, Stop, Pause, Resume, SetVolume, ListenerPause };
  struct Call {
    Kind kind;
    uint64_t sourceId = 0;
    std::string clip;
    float volume = 0;
    bool flag = false;  // Play: loop; ListenerPause: paused
  };

  void Play(uint64_t sourceId, const std::string& clip, float volume, bool loop) override;
  void PlayOneShot(uint64_t sourceId, const std::string& clip, float volume) override;
  void Stop(uint64_t sourceId) override;
  void Pause(uint64_t sourceId) override;
  void Resume(uint64_t sourceId) override;
  void SetVolume(uint64_t sourceId, float volume) override;
  void SetPaused(bool paused) override;

  const std::vector<Call>& Calls() const { return calls_; }
  int Count(Kind kind) const;
  // The clips of the Play and OneShot calls, in order.
  std::vector<std::string> ClipsPlayed() const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace rb
