// What the sort puzzle tells the rest of the game beside LoadNewLevel and Tutorial: every move
// made and every level won, for reports and the screens.
#pragma once

#include "core/IEventParams.h"

namespace rb {

struct SortMoveMade : IEventParams {
  int level = 0;  // 0-based
  int from = 0;
  int to = 0;
  int moves = 0;  // moves made in this level, this one included
  SortMoveMade() = default;
  SortMoveMade(int level_, int from_, int to_, int moves_)
      : level(level_), from(from_), to(to_), moves(moves_) {}
};

struct SortLevelWon : IEventParams {
  int level = 0;     // the level just won, 0-based
  int moves = 0;     // moves it took
  int unlocked = 0;  // the highest unlocked level afterwards
  SortLevelWon() = default;
  SortLevelWon(int level_, int moves_, int unlocked_)
      : level(level_), moves(moves_), unlocked(unlocked_) {}
};

}  // namespace rb
