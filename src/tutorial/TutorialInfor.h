// What a tutorial is: its key, its steps and the options the overlay and the controller read.
// Tutorials are content (data/TutorialRegister.json); a step's target is a scene object, so the
// feature that starts a tutorial assigns it right before showing it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Json.h"

namespace rb {

// The tutorials the game's features start; a tutorial's Key is the value's name.
enum class TutorialKey {
  None = 0,
  ActivePowerupBomb = 1,
  ActivePowerupRemoveBottom = 2,
  ActivePowerupMoreBall = 3,
  ActivePowerupShield = 4,
  ActivePowerupUndo = 5,
  ChooseClassicMode = 6,
  ActiveBooster = 7,
};

// "ActivePowerupBomb" for TutorialKey::ActivePowerupBomb; the number for a value without a name.
std::string TutorialKeyName(TutorialKey key);

// What a step points at: the step's own Target, the previous step's highlight, or nothing.
enum class TargetType { NeedTarget = 0, KeepOldTarget = 1, None = 2 };
enum class HighlightType { Target = 0, Detail = 1, None = 2 };
// How a step advances: a tap anywhere, or a tap on its target.
enum class DescriptType { TapToNext = 0, ClickTarget = 1 };
// The side the pointer points from.
enum class PointerPos {
  TopRight = 0,
  BottomLeft = 1,
  Top = 2,
  Bottom = 3,
  Left = 4,
  Right = 5,
  None = 6
};
enum class CharacterTutorial { None = 0 };

struct TutorialDescriptInfor {
  std::string Description = "New description";  // the dialog text; empty: no dialog
  Handle<GameObject> Target;                    // assigned at run time
  rb::TargetType TargetType = rb::TargetType::None;
  bool IsPause = false;  // read from the first step: time stops while the tutorial runs
  rb::HighlightType HighlightType = rb::HighlightType::None;
  rb::DescriptType DescriptType = rb::DescriptType::TapToNext;
  rb::PointerPos PointerPos = rb::PointerPos::None;
  CharacterTutorial MainCharacter = CharacterTutorial::None;
};

struct TutorialInfor {
  std::string Key;
  std::string NeedToDoneKey;      // the controller's: a key that must be done first
  std::string NotShowWhenHasKey;  // the controller's: a key whose presence suppresses this one
  std::vector<TutorialDescriptInfor> DescriptInfor;
  std::vector<CharacterTutorial> Character;
  bool IsSkip = false;
  bool SaveEndStage = true;
  bool SaveWhenStart = false;
  int SaveAtStep = -1;  // the step after which the end action already runs; -1: none

  // One tutorial from its JSON object; errors are logged with `where` and keep the defaults.
  // Enumerations are written by name ("ClickTarget") or by number.
  static std::optional<TutorialInfor> FromJson(const Json& json, const std::string& where);
};

}  // namespace rb
