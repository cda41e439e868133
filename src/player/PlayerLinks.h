// What the player data reads from the features above it: the level data's size, the extra
// modes' progress and the progression features' start-up refreshes. The game fills these when
// it wires up its player data (scenes/PlayerDocuments.cpp); an empty link answers 0 or does
// nothing.
#pragma once

#include <functional>

namespace rb {

struct DailyMissionSave;
struct RoyalPassSave;

struct PlayerLinks {
  static inline std::function<int()> levelCount;         // levels in the level data in use
  static inline std::function<int()> classicBestLevel;   // the classic mode's best reached level
  static inline std::function<int()> sortUnlockedLevel;  // the sort mode's highest unlocked level
  // The daily missions' refresh and subscription (DailyMissionSave::UpDateAfterLoad).
  static inline std::function<void(DailyMissionSave&)> dailyMissionsAfterLoad;
  // The royal pass's season check and subscription (RoyalPassSave::UpDateAfterLoad).
  static inline std::function<void(RoyalPassSave&)> royalPassAfterLoad;

  static int Ask(const std::function<int()>& link) { return link ? link() : 0; }
};

}  // namespace rb
