// The audio model's backend on SDL_mixer: every clip synthesised into memory at start-up, each
// source's clip and one-shots on mixer channels. Without a device (none found, --mute, or
// offscreen) it stays silent and the game goes on.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace rb::sdl {

class MixerAudio final : public AudioBackend {
 public:
  MixerAudio() = default;
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Registers every clip's length with the audio model; with `openDevice`, opens the device
  // and loads the clips into it. A device that cannot open gives one log line and false.
  bool Start(bool openDevice);
  void Shutdown();
  bool HasDevice() const { return open_; }

  // The synthesised clip a game name means: exact, then ignoring case, then the few names the
  // sound table spells differently from the clip fields ("ResetBall"). Empty when none.
  static std::string ResolveClip(const std::string& name);

  void Play(uint64_t sourceId, const std::string& clip, float volume, bool loop) override;
  void PlayOneShot(uint64_t sourceId, const std::string& clip, float volume) override;
  void Stop(uint64_t sourceId) override;
  void Pause(uint64_t sourceId) override;
  void Resume(uint64_t sourceId) override;
  void SetVolume(uint64_t sourceId, float volume) override;
  void SetPaused(bool paused) override;

 private:
  struct Channel {
    uint64_t owner = 0;
    bool main = false;  // the source's own clip (else a one-shot)
    float scale = 1;    // one-shot volume relative to its source
  };
  Mix_Chunk* Chunk(const std::string& clip);
  int Start(uint64_t sourceId, Mix_Chunk* chunk, float volume, bool loop, bool main, float scale);
  template <class F>
  void ForOwned(uint64_t sourceId, F&& f);

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, std::vector<uint8_t>> wavs_;
  std::vector<Channel> channels_;
  std::map<uint64_t, float> sourceVolume_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace rb::sdl
