// What the turn rules call in later layers: the game effects (warning, beams, explosion), the
// sounds, the result popup, the feature introduction and the user-input switch. Each layer
// registers itself here when it is created; until then the calls do nothing.
#pragma once

#include <functional>
#include <string>

#include "core/SharedTypes.h"
#include "platform/Math.h"

namespace rb {

class BlockTarget;

class IRulesEffects {
 public:
  virtual ~IRulesEffects() = default;
  virtual void ShowWarning(bool status) = 0;
  // Beams along the row or column of `brick` (world position of the brick).
  virtual void PlayHorizontalBeam(Vector3 position) = 0;
  virtual void PlayVerticalBeam(Vector3 position) = 0;
  virtual void PlayAreaExplosion(Vector3 position) = 0;
};

class IRulesSound {
 public:
  virtual ~IRulesSound() = default;
  virtual void PlaySound(AudioClipDefine clip) = 0;
};

class IResultPopup {
 public:
  virtual ~IResultPopup() = default;
  virtual void ShowResult(bool isWin) = 0;
};

class IFeatureIntroduction {
 public:
  virtual ~IFeatureIntroduction() = default;
  // Opens the introduction of `level` and calls `onClose` when it closes; false when the level
  // has none (the caller then runs `onClose` itself).
  virtual bool Show(int level, std::function<void()> onClose) = 0;
};

class IUserInput {
 public:
  virtual ~IUserInput() = default;
  virtual void SetUserInput(bool enabled) = 0;
};

// The sounds the rules and the bricks play.
struct RulesSounds {
  static constexpr AudioClipDefine BombSound1 = AudioClipDefine::BombSound1;
  static constexpr AudioClipDefine Laser = AudioClipDefine::laser;
  static constexpr AudioClipDefine Success = AudioClipDefine::Success;
  static constexpr AudioClipDefine Fail = AudioClipDefine::Fail;
};

// Not owned; each registrant clears its slot when it is destroyed.
struct RulesLinks {
  static inline IRulesEffects* effects = nullptr;
  static inline IRulesSound* sound = nullptr;
  static inline IResultPopup* resultPopup = nullptr;
  static inline IFeatureIntroduction* featureIntroduction = nullptr;
  static inline IUserInput* userInput = nullptr;
  // The classic rules' current turn, which the bricks' life bands divide by in that mode.
  static inline std::function<int()> classicTurn;

  static void Play(AudioClipDefine clip) {
    if (sound) sound->PlaySound(clip);
  }
};

}  // namespace rb
