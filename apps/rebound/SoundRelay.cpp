/*
 * Receives sound requests through RulesLinks::sound and plays them on the AudioSource of its own
 * object. The link is taken in OnEnable and given back in OnDisable, while the effect settings are
 * read from the preference store at each request, so a toggle applies to the next sound.
 */
#include "SoundRelay.h"

#include "platform/Debug.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "sdl/MixerAudio.h"

namespace rb::app {

SoundRelay* SoundRelay::Create() {
  GameObject* go = GameObject::Create("Desktop Sound");
  // Kept inactive until the source exists and its playOnAwake is off.
  go->SetActive(false);
  auto* source = go->AddComponent<AudioSource>();
  source->playOnAwake = false;
  auto* relay = go->AddComponent<SoundRelay>();
  GameObject::DontDestroyOnLoad(go);
  go->SetActive(true);
  return relay;
}

bool SoundRelay::EffectsOn() {
  return Services::Store().GetInt(kEffectEnableKey, 0) == 1 && EffectVolume() > 0;
}

float SoundRelay::EffectVolume() {
  return static_cast<float>(Services::Store().GetFloat(kEffectVolumeKey, 1));
}

bool SoundRelay::ToggleEffects() {
  PreferenceStore& store = Services::Store();
  const bool on = !EffectsOn();
  store.SetInt(kEffectEnableKey, on ? 1 : 0);
  if (on && EffectVolume() <= 0) store.SetFloat(kEffectVolumeKey, 1);
  store.Flush();
  return on;
}

void SoundRelay::OnEnable() {
  // A sound handler already in place is kept; registered_ notes that this relay filled the slot,
  // so OnDisable clears no one else's.
  if (!RulesLinks::sound) {
    RulesLinks::sound = this;
    registered_ = true;
  }
}

void SoundRelay::OnDisable() {
  if (registered_ && RulesLinks::sound == this) RulesLinks::sound = nullptr;
  registered_ = false;
}

AudioSource* SoundRelay::Source() {
  return GetComponent<AudioSource>();
}

void SoundRelay::PlaySound(const std::string& name) {
  if (!EffectsOn()) return;
  AudioSource* source = Source();
  const std::string clip = sdl::MixerAudio::ResolveClip(name);
  if (!source || clip.empty()) return;  // "BackgroundMusic" and unknown names play nothing
  const float volume = EffectVolume();
  const double now = Time::unscaledTime();
  // A bounce and a laser tick sound beside what plays, at most once per gap.
  if (clip == "touch" || clip == "laser") {
    // With a gap of 0.02, a touch played at 1.00 s blocks one at 1.01 s, and one at 1.03 s plays.
    // Dropped requests do not extend the gap.
    double& free = clip == "touch" ? touchFree_ : laserFree_;
    if (now < free) return;
    free = now + (clip == "touch" ? kTouchGap : kLaserGap);
    source->volume = volume;
    source->PlayOneShot(clip);
    return;
  }
  // Other clips take over the source, ending the one it was playing.
  source->Stop();
  source->clip = clip;
  source->volume = volume;
  source->loop = false;
  source->Play();
}

}  // namespace rb::app
