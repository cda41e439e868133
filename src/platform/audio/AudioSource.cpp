/*
 * Models playback with its own clock and passes the requests to the current AudioBackend. Enabled
 * sources sit in one shared list, and a hook at the end of the frame ticks each of them with
 * unscaled time. The tick ends clips and one-shots that have run their length and sends volume
 * changes. The first source to be enabled installs the hooks.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"

namespace rb {
namespace {

struct SourceList {
  bool installed = false;
  std::vector<Handle<AudioSource>> sources;  // enabled, in enabling order
};

SourceList& SL() {
  static SourceList s;
  return s;
}

void InstallHooks() {
  // Without this flag each enabled source would add the hooks again, and every source would be
  // ticked several times a frame.
  if (SL().installed) return;
  SL().installed = true;
  World::AddHook(FramePhase::EndFrame, [] {
    // While the listener is paused the sources are still ticked, with 0: their clocks stand still
    // but volume changes go out.
    float dt = AudioListener::pause() ? 0.f : Time::unscaledDeltaTime();
    // A tick talks only to the backend, so the list stays as it is while it runs; the size is
    // read on every step all the same.
    const std::vector<Handle<AudioSource>>& sources = SL().sources;
    for (size_t i = 0; i < sources.size(); ++i)
      if (AudioSource* s = sources[i].get()) s->Tick(dt);
  });
  World::AddHook(FramePhase::Reset, [] { SL().sources.clear(); });
}

float Volume01(float v) {
  return std::isnan(v) ? 0.f : Mathf::Clamp01(v);
}

}  // namespace

void AudioSource::OnEnable() {
  InstallHooks();
  SL().sources.push_back(this);
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  Stop();
  auto& list = SL().sources;
  // Handles whose object is gone are dropped in the same pass.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Handle<AudioSource>& h) { return !h || h.get() == this; }),
             list.end());
}

float AudioSource::EffectiveVolume() const {
  return mute ? 0.f : Volume01(volume) * AudioListener::volume();
}

bool AudioSource::CanPlay(const AudioClip& c, const char* what) const {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning(std::string("[AudioSource] ") + name() + ": " + what +
                      " on a disabled source; nothing plays");
    return false;
  }
  if (c.empty()) {
    Debug::LogWarning(std::string("[AudioSource] ") + name() + ": " + what +
                      " without a clip; nothing plays");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay(clip, "Play")) return;
  float v = EffectiveVolume();
  AudioBackend::Current().Play(sourceId(), clip.name(), v, loop);
  rt_.playing = true;
  rt_.paused = false;
  rt_.elapsed = 0;
  // Remembering the volume just sent keeps the next Tick from sending it again.
  rt_.sentVolume = v;
}

void AudioSource::Pause() {
  // Pausing needs something that sounds; a silent or already paused source makes no backend call.
  if (rt_.paused || (!rt_.playing && rt_.oneShotsLeft.empty())) return;
  rt_.paused = true;
  AudioBackend::Current().Pause(sourceId());
}

void AudioSource::UnPause() {
  if (!rt_.paused) return;
  rt_.paused = false;
  AudioBackend::Current().Resume(sourceId());
}

void AudioSource::Stop() {
  // Read before the state is cleared, or the backend would never be told to stop. A paused source
  // still counts as sounding here.
  bool sounding = rt_.playing || !rt_.oneShotsLeft.empty();
  rt_.playing = false;
  rt_.paused = false;
  rt_.elapsed = 0;
  rt_.oneShotsLeft.clear();
  if (sounding) AudioBackend::Current().Stop(sourceId());
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!CanPlay(oneShot, "PlayOneShot")) return;
  float v = EffectiveVolume();
  // The product is clamped again because the scale may exceed 1: an effective volume of 0.8 with
  // scale 2 gives 1.6, sent as 1.
  AudioBackend::Current().PlayOneShot(sourceId(), oneShot.name(), Volume01(v * volumeScale));
  rt_.oneShotsLeft.push_back(oneShot.length());
  // While the clip plays, sentVolume must keep the value the clip was given. If the clip started
  // at 1 and the volume is now 0.5, overwriting it here would make Tick see no change, and the
  // clip would stay at 1.
  if (!rt_.playing) rt_.sentVolume = v;
}

bool AudioSource::isPlaying() const {
  return !rt_.paused && (rt_.playing || !rt_.oneShotsLeft.empty());
}

float AudioSource::time() const {
  float len = clip.length();
  if (len <= 0) return 0;
  // With a clip of 2 seconds and 5 elapsed, a looping source is at 1 and any other stays at 2. The
  // clock may run past the end, so the cap is needed.
  return loop ? std::fmod(rt_.elapsed, len) : std::min(rt_.elapsed, len);
}

void AudioSource::Tick(float realSeconds) {
  if (!rt_.paused && realSeconds > 0) {
    rt_.elapsed += realSeconds;
    if (rt_.playing && !loop && rt_.elapsed >= clip.length()) rt_.playing = false;
    // Most frames have no one-shot sounding.
    if (!rt_.oneShotsLeft.empty()) {
      for (float& left : rt_.oneShotsLeft) left -= realSeconds;
      std::erase_if(rt_.oneShotsLeft, [](float left) { return left <= 0; });
    }
  }
  // Checked after the clock has moved, so a source that fell silent in this tick sends nothing. A
  // paused source still passes its volume on.
  if (rt_.playing || !rt_.oneShotsLeft.empty()) {
    float v = EffectiveVolume();
    if (v != rt_.sentVolume) {
      rt_.sentVolume = v;
      AudioBackend::Current().SetVolume(sourceId(), v);
    }
  }
}

}  // namespace rb
