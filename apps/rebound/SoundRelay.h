// Plays the game's sounds until the sound manager exists: the names the rules and the gun ask
// for become clips on one effect source, at the effect volume and only while sound effects are
// on in the player's settings; the two most frequent sounds are throttled.
#pragma once

#include <string>

#include "game/RulesLinks.h"
#include "platform/Component.h"

namespace rb {
class AudioSource;
}

namespace rb::app {

class SoundRelay final : public Component, public IRulesSound {
  REBOUND_COMPONENT(SoundRelay)

 public:
  static constexpr const char* kEffectEnableKey = "SoundEffectEnable";
  static constexpr const char* kEffectVolumeKey = "SoundEffectVolume";
  static constexpr double kTouchGap = 0.02;  // real seconds between two touch sounds
  static constexpr double kLaserGap = 0.1;

  // A new object that survives scene loads, with its effect source.
  static SoundRelay* Create();

  // The flag is 1 and the volume above 0 (an absent flag reads as off).
  static bool EffectsOn();
  static float EffectVolume();
  // Flips the effects switch in the store and flushes it; the new state. Switching on with a
  // stored volume of 0 also sets the volume to 1, so the switch is heard.
  static bool ToggleEffects();

  void PlaySound(const std::string& clip) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSource* Source();
  double touchFree_ = 0, laserFree_ = 0;
  bool registered_ = false;
};

}  // namespace rb::app
