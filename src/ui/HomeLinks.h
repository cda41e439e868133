// What the home screen reaches in layers above it: the play of a level or a classic game (the
// level flow's start popup takes this over), the feature buttons of the home tab, the
// start-of-visit actions and the mode tutorial. Each layer fills its slot when it is created; the
// slot empties with its registrant, and a feature button whose slot is empty stays hidden.
#pragma once

#include <string>

#include "core/Slot.h"

namespace rb {

class GameObject;

class ILevelPlay {
 public:
  virtual ~ILevelPlay() = default;
  // The profile's current level starts: what the start popup's play button does.
  virtual void PlayLevel() = 0;
  // A classic game starts (the in-game canvas already shows): what the mode list does.
  virtual void PlayClassic() = 0;
};

// One feature button of the home tab: the daily gift, the daily missions, the royal pass.
class IHomeFeature {
 public:
  virtual ~IHomeFeature() = default;
  // The button was pressed: open the feature's popup.
  virtual void Open() = 0;
  // The home tab was refreshed while the button shows (the royal-pass widget updates).
  virtual void Refresh() {}
  // Beyond the level rule the home tab applies: false keeps the button hidden (the daily gift
  // answers false once the last day's pack was received).
  virtual bool Available() const { return true; }
};

// The start-of-visit rule: queue the daily gift, the member reward and the offer, then run the
// action queue. Called 0.1 s after the home tab shows.
class IStartOfVisit {
 public:
  virtual ~IStartOfVisit() = default;
  virtual void ActionFrame() = 0;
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
  static inline Slot<IHomeFeature> dailyReward{"HomeLinks.dailyReward"};
  static inline Slot<IHomeFeature> dailyMission{"HomeLinks.dailyMission"};
  static inline Slot<IHomeFeature> royalPass{"HomeLinks.royalPass"};
  static inline Slot<IStartOfVisit> startOfVisit{"HomeLinks.startOfVisit"};
  static inline Slot<IHomeTutorial> tutorial{"HomeLinks.tutorial"};

  // The start of a level from the home tab or the level list: today the level starts at once;
  // the level flow's start popup takes this place.
  static void OpenLevelStart();
};

}  // namespace rb
