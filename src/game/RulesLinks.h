// What the turn rules call in later layers: the game effects (warning, beams, explosion), the
// sounds, the result popup, the feature introduction and the user-input switch. Each layer
// fills its slot when it is created (the slot empties when its registrant is destroyed); until
// then the calls do nothing.
#pragma once

#include <functional>
#include <string>

#include "core/Slot.h"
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
  virtual void PlaySound(const std::string& clip) = 0;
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

// Clip names the rules and the bricks play.
struct RulesSounds {
  static constexpr const char* BombSound1 = "BombSound1";
  static constexpr const char* Laser = "laser";
  static constexpr const char* Success = "Success";
  static constexpr const char* Fail = "Fail";
};

struct RulesLinks {
  static inline Slot<IRulesEffects> effects{"RulesLinks.effects"};
  static inline Slot<IRulesSound> sound{"RulesLinks.sound"};
  static inline Slot<IResultPopup> resultPopup{"RulesLinks.resultPopup"};
  static inline Slot<IFeatureIntroduction> featureIntroduction{"RulesLinks.featureIntroduction"};
  static inline Slot<IUserInput> userInput{"RulesLinks.userInput"};
  // The classic rules' current turn, which the bricks' life bands divide by in that mode.
  static inline std::function<int()> classicTurn;

  static void Play(const std::string& clip) { sound.Call(&IRulesSound::PlaySound, clip); }
};

}  // namespace rb
