/*
 * Turns every backend request into a Call at the end of one list, which keeps the order across all
 * sources. What a request does not carry is filled with an empty clip, volume 0 or a false flag.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace rb {

void RecordingAudioBackend::Play(uint64_t id, const std::string& clip, float volume, bool loop) {
  calls_.push_back({Kind::Play, id, clip, volume, loop});
}
void RecordingAudioBackend::PlayOneShot(uint64_t id, const std::string& clip, float volume) {
  calls_.push_back({Kind::OneShot, id, clip, volume, false});
}
void RecordingAudioBackend::Stop(uint64_t id) {
  calls_.push_back({Kind::Stop, id, "", 0, false});
}
void RecordingAudioBackend::Pause(uint64_t id) {
  calls_.push_back({Kind::Pause, id, "", 0, false});
}
void RecordingAudioBackend::Resume(uint64_t id) {
  calls_.push_back({Kind::Resume, id, "", 0, false});
}
void RecordingAudioBackend::SetVolume(uint64_t id, float volume) {
  calls_.push_back({Kind::SetVolume, id, "", volume, false});
}
void RecordingAudioBackend::SetPaused(bool paused) {
  // This request concerns every source, so the id is 0 and the flag tells whether the sounds are
  // held or let go.
  calls_.push_back({Kind::ListenerPause, 0, "", 0, paused});
}

int RecordingAudioBackend::Count(Kind kind) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (auto& c : calls_) n += c.kind == kind;
  return n;
}

// Repeats are kept: a clip requested twice is listed twice, whichever source asked for it.
std::vector<std::string> RecordingAudioBackend::ClipsPlayed() const {
  std::vector<std::string> out;
  for (auto& c : calls_)
    if (c.kind == Kind::Play || c.kind == Kind::OneShot) out.push_back(c.clip);
  return out;
}

}  // namespace rb
