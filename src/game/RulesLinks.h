// What the turn rules call in later layers: the game effects (warning, beams, explosion), the
// sounds, the result popup, the feature introduction and the user-input switch. Each layer
// fills its slot when it is created (the slot empties when its registrant is destroyed); until
// then the calls do nothing.
#pragma once

#include <functional>
#include <string>

#include "core/SharedTypes.h"
#include "core/Slot.h"
#include "platform/Math.h"

namespace rb {

class BlockTarget;

// Which beams a laser effect shows.
enum class LaserDirection { Vertical = 0, Horzirontal = 1, VerticalAndHorzirontal = 2 };

// The effects hub of the game system as the rules and the state machine call it.
class IRulesEffects {
 public:
  virtual ~IRulesEffects() = default;
  // Warms the effect pools (when the game system is created).
  virtual void Preload() = 0;
  virtual void PlayWinEffect() = 0;
  // Shows or hides the lose warning.
  virtual void PlayWarningEffect(bool status) = 0;
  // The beams of `brick` along its row, its column or both.
  virtual void PlayLaserEffect(LaserDirection direction, BlockTarget* brick) = 0;
  // The knock-out explosion of an area breaker, at a world position.
  virtual void PlayBrick9Effect(Vector3 position) = 0;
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

struct RulesLinks {
  static inline Slot<IRulesEffects> effects{"RulesLinks.effects"};
  static inline Slot<IRulesSound> sound{"RulesLinks.sound"};
  static inline Slot<IResultPopup> resultPopup{"RulesLinks.resultPopup"};
  static inline Slot<IFeatureIntroduction> featureIntroduction{"RulesLinks.featureIntroduction"};
  static inline Slot<IUserInput> userInput{"RulesLinks.userInput"};
  // The classic rules' current turn, which the bricks' life bands divide by in that mode.
  static inline std::function<int()> classicTurn;

  static void Play(AudioClipDefine clip) { sound.Call(&IRulesSound::PlaySound, clip); }
};

}  // namespace rb
