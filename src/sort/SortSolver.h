// Finds the fewest moves that sort a tube puzzle, or proves that none do: A* over the puzzle's
// canonical states (the tubes as a multiset, so tubes that only trade places are one state) with
// a lower bound that never overestimates, so the first solution found is a shortest one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sort/BrickSortLoader.h"

namespace rb {

struct SortMove {
  int from = 0;  // tube indices of the puzzle as given
  int to = 0;
  bool operator==(const SortMove&) const = default;
};

struct SortSolution {
  enum class Result {
    Solved,      // `moves` is the fewest, `path` one way to do it
    Unsolvable,  // every reachable state was seen (or the pieces cannot fill whole tubes)
    GaveUp,      // the state budget ran out first: nothing is proven
    Refused,     // the solver cannot take this puzzle (see `problem`)
  };
  Result result = Result::GaveUp;
  int moves = -1;
  std::vector<SortMove> path;
  size_t states = 0;  // distinct states seen
  std::string problem;

  bool solved() const { return result == Result::Solved; }
};

const char* SortResultName(SortSolution::Result result);

class SortSolver {
 public:
  static constexpr int kMaxTubes = 16;
  static constexpr int kMaxColours = 15;

  // Distinct states kept before giving up; about 48 bytes each.
  size_t maxStates = 2'000'000;
  // Off, the search is plain breadth-first over the same states (the benchmark's baseline).
  bool lowerBound = true;

  // `tubes`: the ids of each tube, top piece first (as the level text lists them).
  SortSolution Solve(const SortTubeLists& tubes) const;
};

}  // namespace rb
