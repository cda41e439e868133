/*
 * Plays effects and music on two shared audio sources, and reads the switches and volumes from the
 * preference store. Effects requested by id or name go through PlayAudioClip, which sends touch
 * and laser to a throttled one-shot and the rest to PlaySoundEffect, where a new sound replaces
 * the current one. Music and loops can be faded by a coroutine that holds its source by handle. A
 * channel counts as enabled only when its switch is on and its volume is above 0. Setters flush
 * the store at once, and the volume setters also update the live source.
 */
#include "audio/SoundManager.h"

#include <string>

#include "core/Logs.h"
#include "core/PoolExtensions.h"
#include "platform/Math.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"

namespace rb {
namespace {

// A flag is on only when it is stored as 1; an absent key reads as off.
// The store's keys, made once: the effect switch is read for every sound a volley plays.
const std::string kMusicOnKey = SoundManager::kBackgroundMusicEnable;
const std::string kEffectsOnKey = SoundManager::kSoundEffectEnable;
const std::string kVibrationKey = SoundManager::kVibration;
const std::string kMusicVolumeKey = SoundManager::kBackgroundMusicVolume;
const std::string kEffectsVolumeKey = SoundManager::kSoundEffectVolume;

bool Flag(const std::string& key) {
  return Services::Store().GetInt(key, 0) == 1;
}

void WriteFlag(const std::string& key, bool on) {
  Services::Store().SetInt(key, on ? 1 : 0);
  Services::Store().Flush();
}

// A missing volume reads as full, whereas a missing flag reads as off, so with an empty store it
// is the switches that keep the game silent.
float Volume(const std::string& key) {
  return static_cast<float>(Services::Store().GetFloat(key, 1));
}

// Moves the volume one step per frame until `duration` has passed. Fading from 0 to 0.8 over 2
// seconds, the volume is 0.2 once t reaches 0.5. The parameters are taken by value because the
// coroutine outlives the call that started it.
Routine FadeRoutine(Handle<AudioSource> source, float from, float to, float duration,
                    std::function<void()> callback) {
  float t = 0;
  while (true) {
    // The source may be destroyed between frames, so the handle is resolved again on each pass. In
    // that case the fade ends without running the callback.
    AudioSource* s = source.get();
    if (!s) co_return;
    t += Time::deltaTime();
    // The last step sets `to` exactly instead of relying on the interpolation, and the callback
    // runs after it. A duration of 0 ends here on the first pass.
    if (t >= duration) {
      s->volume = to;
      if (callback) callback();
      co_return;
    }
    s->volume = Mathf::Lerp(from, to, duration > 0 ? t / duration : 1);
    co_await NextFrame{};
  }
}

}  // namespace

// Offers this object to the rules and to the buttons through their slots, and OnDestroy clears the
// same two.
void SoundManager::OnAwake() {
  RulesLinks::sound.Fill(this, this);
  UiLinks::clickSound.Fill(this, this);
}

void SoundManager::OnDestroy() {
  RulesLinks::sound.Clear(this);
  UiLinks::clickSound.Clear(this);
}

void SoundManager::PlayClick(const std::string& clip) {
  if (clip.empty()) {
    PlayClickEffect();
  } else {
    PlaySoundEffect(clip, PlaySoundType::Override);
  }
}

// Maps an id to its clip member. BackgroundMusic has no effect clip and gives null, which
// PlayAudioClip treats as nothing to play.
const AudioClip* SoundManager::ClipOf(AudioClipDefine name) const {
  switch (name) {
    case AudioClipDefine::Success:
      return &success;
    case AudioClipDefine::Fail:
      return &fail;
    case AudioClipDefine::Warning:
      return &warning;
    case AudioClipDefine::Touch:
      return &touch;
    case AudioClipDefine::laser:
      return &laser;
    case AudioClipDefine::BombSound1:
      return &bombSound1;
    case AudioClipDefine::BombSound2:
      return &bombSound2;
    case AudioClipDefine::UiSelect:
      return &uiSelect;
    case AudioClipDefine::ResetBall:
      return &resetBallButton;
    case AudioClipDefine::PowerUp:
      return &powerUp;
    case AudioClipDefine::LevelSelect:
      return &levelSelect;
    case AudioClipDefine::Bonus1Ball:
      return &bonus1Ball;
    case AudioClipDefine::GetScore:
      return &getscore;
    case AudioClipDefine::GetGem:
      return &getGem;
    case AudioClipDefine::Counting:
      return &counting;
    case AudioClipDefine::BackgroundMusic:
      break;
  }
  return nullptr;
}

// Touch and laser have their own busy flag and release time, so one does not hold back the other.
// They play beside the current effect, while the remaining ids cut it off.
void SoundManager::PlayAudioClip(AudioClipDefine name) {
  if (name == AudioClipDefine::Touch)
    return Throttled(touch, isBusyTouch, touchFreeAt_, kTouchThrottle);
  if (name == AudioClipDefine::laser)
    return Throttled(laser, isBusyLaser, laserFreeAt_, kLaserThrottle);
  if (const AudioClip* clip = ClipOf(name)) PlaySoundEffect(*clip, PlaySoundType::Override);
}

// The name is turned into an id first, so "Touch" and "laser" are throttled just as they are when
// asked for by id.
void SoundManager::PlaySound(const std::string& clip) {
  if (auto name = AudioClipDefineFromName(clip)) PlayAudioClip(*name);
}

// The most frequent sounds play at most once per throttle window, however many balls or beams
// ask in the same frame; the window runs in real time.
void SoundManager::Throttled(const AudioClip& clip, bool& busy, double& freeAt, float seconds) {
  // With a 0.02 s window, a touch played at 10.00 sets freeAt to 10.02: a request at 10.01 is
  // dropped, and one at 10.03 clears the flag and goes on.
  if (busy) {
    if (Time::unscaledTime() < freeAt) return;
    busy = false;
  }
  const EffectSettings& effects = KeptEffectSettings();
  if (!effects.on) return;
  // The one-shot's scale is divided by the source's own volume to cancel it out: for an effect
  // volume of 0.5 on a source at 0.25 the scale is 2, and 0.25 * 2 gives 0.5. The small floor
  // prevents division by 0.
  AudioSource* fx = soundEffect.get();
  if (!fx) return;
  // A one-shot beside what plays, at the effect volume whatever the source's own volume.
  fx->PlayOneShot(clip, effects.volume / std::max(fx->volume, 1e-6f));
  // The window opens only after a sound was really played, so a request refused by the switch or a
  // missing source does not block the next one.
  busy = true;
  freeAt = Time::unscaledTime() + seconds;
}

// Applies the same rule as SoundEffectEnable, and stores the revision so KeptEffectSettings can
// skip the store until something in it changes.
void SoundManager::ReadEffectSettings() {
  effects_.storeRevision = Services::Store().Revision();
  effects_.volume = SoundEffectVolume();
  effects_.on = Flag(kEffectsOnKey) && effects_.volume > 0;
}

// `type` matters only while the source is busy: Duplicate plays on a pooled copy and leaves the
// current sound alone, and Override stops it first. On an idle source they act alike.
void SoundManager::PlaySoundEffect(const AudioClip& clip, PlaySoundType type) {
  AudioSource* fx = soundEffect.get();
  if (!fx || !SoundEffectEnable()) return;
  if (fx->isPlaying()) {
    if (type == PlaySoundType::Duplicate) {
      AudioSource* copy = PoolExtensions::Spawn(fx, gameObject());
      if (copy) {
        copy->clip = clip;
        copy->loop = false;
        copy->volume = SoundEffectVolume();
        copy->Play();
        // The copy goes back to the pool after the clip's length. The handle covers the case where
        // it has been destroyed by then.
        Handle<AudioSource> h = copy;
        Tweens::DelayedCall(clip.length(), [h] {
          if (AudioSource* s = h.get()) PoolExtensions::Recycle(s);
        });
      }
      return;
    }
    if (type == PlaySoundType::Override) fx->Stop();
  }
  fx->clip = clip;
  fx->loop = false;
  fx->volume = SoundEffectVolume();
  fx->Play();
}

bool SoundManager::BackgroundMusicEnable() const {
  return Flag(kMusicOnKey) && BackgroundVolume() > 0;
}

// The flag must be written before PlayBackgroundMusic, which checks BackgroundMusicEnable and
// would otherwise refuse to start. An unchanged value returns early and leaves the music as it is.
void SoundManager::SetBackgroundMusicEnable(bool on) {
  if (Flag(kMusicOnKey) == on) return;
  WriteFlag(kMusicOnKey, on);
  if (on)
    PlayBackgroundMusic();
  else
    PauseBackgroundMusic();
}

bool SoundManager::SoundEffectEnable() const {
  return Flag(kEffectsOnKey) && SoundEffectVolume() > 0;
}

// Stores the switch only. With a volume of 0, SoundEffectEnable still answers false after this is
// set to true.
void SoundManager::SetSoundEffectEnable(bool on) {
  WriteFlag(kEffectsOnKey, on);
}
bool SoundManager::Vibration() const {
  return Flag(kVibrationKey);
}
void SoundManager::SetVibration(bool on) {
  WriteFlag(kVibrationKey, on);
}
float SoundManager::BackgroundVolume() const {
  return Volume(kMusicVolumeKey);
}
float SoundManager::SoundEffectVolume() const {
  return Volume(kEffectsVolumeKey);
}

// Values outside 0 to 1 are clamped before they are stored, so 1.5 is kept as 1.
void SoundManager::SetBackgroundVolume(float v) {
  v = Mathf::Clamp01(v);
  Services::Store().SetFloat(kMusicVolumeKey, v);
  Services::Store().Flush();
  if (AudioSource* music = backgroundMusic.get()) music->volume = v;
}

void SoundManager::SetSoundEffectVolume(float v) {
  v = Mathf::Clamp01(v);
  Services::Store().SetFloat(kEffectsVolumeKey, v);
  Services::Store().Flush();
  if (AudioSource* fx = soundEffect.get()) fx->volume = v;
}

void SoundManager::PlayBackgroundMusic(bool resume, bool fadein, float fadeDuration) {
  AudioSource* music = backgroundMusic.get();
  if (!music || !BackgroundMusicEnable() || music->isPlaying()) return;
  backgroundPausing = false;
  if (resume && music->isPaused())
    music->UnPause();
  else
    music->Play();
  // The volume is set on each start because a finished fade-out leaves the source at 0.
  if (fadein)
    FadeSound(music, 0, BackgroundVolume(), fadeDuration, {});
  else
    music->volume = BackgroundVolume();
}

void SoundManager::PauseBackgroundMusic(bool fadeout, float fadeDuration) {
  AudioSource* music = backgroundMusic.get();
  if (!music || !music->isPlaying()) return;
  // Set as soon as the pause is asked for; with a fade, the source itself pauses only when the
  // volume has reached 0.
  backgroundPausing = true;
  if (!fadeout) {
    music->Pause();
    return;
  }
  Handle<AudioSource> h = music;
  FadeSound(music, music->volume, 0, fadeDuration, [h] {
    if (AudioSource* s = h.get()) s->Pause();
  });
}

void SoundManager::StopBackgroundMusic(bool fadeout, float fadeDuration) {
  AudioSource* music = backgroundMusic.get();
  if (!music || !music->isPlaying()) return;
  if (!fadeout) {
    music->Stop();
    return;
  }
  Handle<AudioSource> h = music;
  FadeSound(music, music->volume, 0, fadeDuration, [h] {
    if (AudioSource* s = h.get()) s->Stop();
  });
}

void SoundManager::FadeInBackgroundMusic(float duration, std::function<void()> callback) {
  FadeInSound(backgroundMusic.get(), BackgroundVolume(), duration, std::move(callback));
}

void SoundManager::FadeOutBackgroundMusic(float duration, std::function<void()> callback) {
  FadeOutSound(backgroundMusic.get(), duration, std::move(callback));
}

// Clones the music source's object under this one, so the loop inherits its setup and leaves the
// music channel free. Returns null without a music source. Pass the result to StopLoop to end it.
AudioSource* SoundManager::Loop(const AudioClip& clip) {
  AudioSource* music = backgroundMusic.get();
  if (!music) return nullptr;
  GameObject* copy = GameObject::Instantiate(music->gameObject(), gameObject());
  AudioSource* source = copy ? copy->GetComponent<AudioSource>() : nullptr;
  if (!source) return nullptr;
  source->volume = BackgroundVolume();
  source->clip = clip;
  source->loop = true;
  source->Play();
  loopAudios.push_back(source);
  return source;
}

// Destroys the whole object that carries the source, so it is meant for sources from Loop; the
// pointer must not be used afterwards.
void SoundManager::StopLoop(AudioSource* source) {
  if (!source) return;
  source->Stop();
  Handle<AudioSource> h = source;
  std::erase(loopAudios, h);
  Object::Destroy(source->gameObject());
}

void SoundManager::FadeInSound(AudioSource* source, float toVolume, float duration,
                               std::function<void()> callback) {
  FadeSound(source, 0, toVolume, duration, std::move(callback));
}

void SoundManager::FadeOutSound(AudioSource* source, float duration,
                                std::function<void()> callback) {
  FadeSound(source, source ? source->volume : 0, 0, duration, std::move(callback));
}

// A null source logs a warning and drops the callback, so callers cannot count on it running. The
// starting volume is applied right away, before the coroutine's first step.
void SoundManager::FadeSound(AudioSource* source, float from, float to, float duration,
                             std::function<void()> callback) {
  if (!source) {
    Logs::LogWarningFormat("[SoundManager] Fade Sound Fall! Null audio {0}", "none");
    return;
  }
  source->volume = from;
  StartCoroutine(FadeRoutine(source, from, to, duration, std::move(callback)));
}

}  // namespace rb
