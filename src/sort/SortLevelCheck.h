// What a sort level is played with, and whether the game can play it: the tubes the controller
// builds from a level's lists, and every reason a level is refused (a text that does not read, a
// colour without a sprite, pieces that cannot be sorted), each named by its place.
#pragma once

#include <optional>
#include <string>

#include "sort/BrickSortLoader.h"
#include "sort/SortSolver.h"

namespace rb {

class SortDataBrickSprite;

struct SortLevels {
  // Levels below this one drop their last tube list (the first levels are built that way).
  static constexpr int kFullListsFrom = 3;
  // Level indices the mode plays: 0 to 499.
  static constexpr int kLastLevel = 499;

  // The tubes of `level` from its lists, in order.
  static SortTubeLists PlayedTubes(SortTubeLists lists, int level);
};

struct SortLevelReport {
  std::optional<SortTubeLists> tubes;  // as played; nothing when the text does not read
  int colours = 0;
  std::string problem;    // "<source>: MapText[17]: token 9: \"x\""; empty when playable
  SortSolution solution;  // when a solver was given and the level read

  bool playable() const { return problem.empty(); }
};

// Checks `level` of `loader`: its text, its colour ids against `sprites` (when given), and with a
// solver whether the pieces can be sorted. A solver that gives up proves nothing and refuses
// nothing. Logs nothing.
SortLevelReport CheckSortLevel(const BrickSortLoader& loader, int level,
                               const SortDataBrickSprite* sprites = nullptr,
                               const SortSolver* solver = nullptr);

}  // namespace rb
