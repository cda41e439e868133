// The classic-mode tutorial of the home screen: once the player is past level 44 and has not
// finished it, the tutorial pointer shows the mode tab, then the first mode entry.
#pragma once

namespace rb {

class BarNavs;
class GameObject;

struct HomeTutorial {
  static constexpr int kChooseClassicMode = 6;  // the tutorial key
  static constexpr int kFromLevel = 43;         // the current level must be above it

  static bool ModeTutorialDue();
  // Target 0: the fifth tab button (the mode tab).
  static void ShowModeTabPointer(BarNavs& bars);
  // Target 1: the first entry of the mode list.
  static void ShowModeEntryPointer(GameObject* firstEntry);
};

}  // namespace rb
