// Every game sound goes through here: an effect channel, the music channel and looping sources,
// with the on/off switches and volumes kept as single preference values.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/AudioClipDefine.h"
#include "core/SingletonBind.h"
#include "game/RulesLinks.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/audio/AudioSource.h"
#include "ui/UiLinks.h"

namespace rb {

class SoundManager : public SingletonBindAlive<SoundManager>,
                     public IRulesSound,
                     public IClickSound {
  REBOUND_COMPONENT(SoundManager)
 public:
  static constexpr const char* kBackgroundMusicEnable = "BackgroundMusicEnable";
  static constexpr const char* kSoundEffectEnable = "SoundEffectEnable";
  static constexpr const char* kVibration = "Vibration";
  static constexpr const char* kBackgroundMusicVolume = "BackgroundMusicVolume";
  static constexpr const char* kSoundEffectVolume = "SoundEffectVolume";
  static constexpr float kTouchThrottle = 0.02f;  // real seconds
  static constexpr float kLaserThrottle = 0.1f;

  // Clips (scene content); the defaults name the sounds the desktop build synthesises.
  AudioClip uiSelect = "uiSelect", resetBallButton = "resetBallButton", powerUp = "powerUp",
            levelSelect = "levelSelect";
  AudioClip success = "success", fail = "fail", warning = "warning", touch = "touch",
            laser = "laser", bombSound1 = "bombSound1", bombSound2 = "bombSound2",
            bonus1Ball = "bonus1Ball", getscore = "getscore", getGem = "getGem",
            counting = "counting";
  bool isBusyTouch = false;
  bool isBusyLaser = false;
  Handle<AudioSource> backgroundMusic;
  Handle<AudioSource> soundEffect;
  AudioClip clickEffect = "click";
  std::vector<Handle<AudioSource>> loopAudios;
  bool backgroundPausing = false;

  void PlayAudioClip(AudioClipDefine name);
  void PlaySoundEffect(const AudioClip& clip, PlaySoundType type = PlaySoundType::Override);
  void PlayClickEffect() { PlaySoundEffect(clickEffect, PlaySoundType::Override); }
  // The rules, the bricks, the gun and the balls play their sounds by id.
  void PlaySound(AudioClipDefine clip) override { PlayAudioClip(clip); }
  // By name ("Touch", "laser"); an unknown name plays nothing.
  void PlaySound(const std::string& clip);
  // The buttons' click: `clip` empty is the standard click.
  void PlayClick(const std::string& clip) override;

  bool BackgroundMusicEnable() const;
  void SetBackgroundMusicEnable(bool on);
  bool SoundEffectEnable() const;
  void SetSoundEffectEnable(bool on);
  bool Vibration() const;
  void SetVibration(bool on);
  float BackgroundVolume() const;
  void SetBackgroundVolume(float v);
  float SoundEffectVolume() const;
  void SetSoundEffectVolume(float v);

  void PlayBackgroundMusic(bool resume = false, bool fadein = false, float fadeDuration = 1);
  void PauseBackgroundMusic(bool fadeout = false, float fadeDuration = 1);
  void StopBackgroundMusic(bool fadeout = false, float fadeDuration = 1);
  void FadeInBackgroundMusic(float duration = 1, std::function<void()> callback = {});
  void FadeOutBackgroundMusic(float duration = 1, std::function<void()> callback = {});

  AudioSource* Loop(const AudioClip& clip);
  void StopLoop(AudioSource* source);
  void FadeInSound(AudioSource* source, float toVolume, float duration = 1,
                   std::function<void()> callback = {});
  void FadeOutSound(AudioSource* source, float duration = 1, std::function<void()> callback = {});

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  const AudioClip* ClipOf(AudioClipDefine name) const;
  void Throttled(const AudioClip& clip, bool& busy, double& freeAt, float seconds);
  // The effect switch and volume as the throttled sounds see them: read from the store once
  // and kept until the store's revision moves (a write or delete anywhere in it, or another
  // store installed). A volley asks for a touch sound at every bounce.
  struct EffectSettings {
    uint64_t storeRevision = 0;  // no store has revision 0: read on first use
    bool on = false;
    float volume = 0;
  };
  const EffectSettings& KeptEffectSettings() {
    if (effects_.storeRevision != Services::Store().Revision()) ReadEffectSettings();
    return effects_;
  }
  void ReadEffectSettings();
  EffectSettings effects_;
  // When the busy flags above may clear, in real time: looked at on the next ask rather than
  // timed by a delayed call for every sound played.
  double touchFreeAt_ = 0;
  double laserFreeAt_ = 0;
  void FadeSound(AudioSource* source, float from, float to, float duration,
                 std::function<void()> callback);
};

}  // namespace rb
