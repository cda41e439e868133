// What the home screen reaches in layers above it: the start popup of a level and a classic game
// (the level flow) and the mode tutorial. Each layer fills its slot when
// it is created; the slot empties with its registrant. (The progression's widgets and the
// start-of-visit actions come through UiLinks::homeFeatures.)
#pragma once

#include <string>

#include "core/Slot.h"

namespace rb {

class GameObject;

class ILevelPlay {
 public:
  virtual ~ILevelPlay() = default;
  // A classic game starts (the in-game canvas already shows): what the mode list does.
  virtual void PlayClassic() = 0;
};

// The tutorial overlay's pointer at a home element.
struct HomeTutorialStep {
  int key = 0;     // the tutorial key (ChooseClassicMode is 6)
  int target = 0;  // which target of the key's steps
  GameObject* pointAt = nullptr;
  float scale = 1;        // of the pointer
  float angle = 0;        // degrees
  std::string text;       // empty: no text
  float activeDelay = 0;  // real seconds before it shows
};

class IHomeTutorial {
 public:
  virtual ~IHomeTutorial() = default;
  // Shows the pointer; the overlay marks the classic-mode tutorial finished when it completes.
  virtual void ShowPointer(const HomeTutorialStep& step) = 0;
};

struct HomeLinks {
  static inline Slot<ILevelPlay> levelPlay{"HomeLinks.levelPlay"};
  static inline Slot<IHomeTutorial> tutorial{"HomeLinks.tutorial"};

  // The start of a level from the home tab or the level list: the level flow's start popup for
  // the profile's current level.
  static void OpenLevelStart();
};

}  // namespace rb
