// What the player data reads from the features above it: the level data's size and the extra
// modes' progress. The game fills these when it wires up its player data
// (scenes/PlayerDocuments.cpp); an empty link answers 0.
#pragma once

#include <functional>

namespace rb {

struct PlayerLinks {
  static inline std::function<int()> levelCount;         // levels in the level data in use
  static inline std::function<int()> classicBestLevel;   // the classic mode's best reached level
  static inline std::function<int()> sortUnlockedLevel;  // the sort mode's highest unlocked level

  static int Ask(const std::function<int()>& link) { return link ? link() : 0; }
};

}  // namespace rb
