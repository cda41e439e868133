/*
 * Holds one process-wide backend pointer and falls back to a backend whose methods do nothing, so
 * callers use Current() without a null check. The pointer is not owned: an installed backend must
 * be replaced, or removed with nullptr, before it is destroyed.
 */
#include "platform/audio/AudioBackend.h"

namespace rb {
namespace {

class SilentBackend final : public AudioBackend {
 public:
  void Play(uint64_t, const std::string&, float, bool) override {}
  void PlayOneShot(uint64_t, const std::string&, float) override {}
  void Stop(uint64_t) override {}
  void Pause(uint64_t) override {}
  void Resume(uint64_t) override {}
  void SetVolume(uint64_t, float) override {}
  void SetPaused(bool) override {}
};

AudioBackend*& Installed() {
  static AudioBackend* backend = nullptr;
  return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
  static SilentBackend* silent = new SilentBackend();  // never destroyed: safe at exit
  return Installed() ? *Installed() : *silent;
}

void AudioBackend::Install(AudioBackend* backend) {
  Installed() = backend;
}

}  // namespace rb
