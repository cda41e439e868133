// The solver against a plain breadth-first search over the tubes as they stand (no canonical
// states, no lower bound), on small puzzles where that search is cheap: the fewest moves must
// agree, the path must be legal and end sorted, and "unsolvable" must mean the search ran dry.
#include "sort/SortSolver.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <random>

#include "sort/SortRules.h"

namespace rb {
namespace {

bool Sorted(const SortTubeLists& tubes) {
  for (const auto& t : tubes)
    if (!SortRules::IsFinished(t)) return false;
  return true;
}

// Applies a move to tubes listed top first; false when the rules forbid it.
bool Apply(SortTubeLists& tubes, SortMove m) {
  if (m.from == m.to || m.from < 0 || m.to < 0 || m.from >= int(tubes.size()) ||
      m.to >= int(tubes.size()))
    return false;
  auto& from = tubes[m.from];
  auto& to = tubes[m.to];
  if (from.empty()) return false;
  if (!SortRules::CanDrop(from.front(), int(to.size()), to.empty() ? -1 : to.front())) return false;
  to.insert(to.begin(), from.front());
  from.erase(from.begin());
  return true;
}

// -1 when nothing sorts the tubes.
int BreadthFirst(const SortTubeLists& start) {
  std::map<SortTubeLists, int> seen{{start, 0}};
  std::queue<SortTubeLists> open;
  open.push(start);
  while (!open.empty()) {
    SortTubeLists s = open.front();
    open.pop();
    const int d = seen[s];
    if (Sorted(s)) return d;
    for (int i = 0; i < int(s.size()); ++i)
      for (int j = 0; j < int(s.size()); ++j) {
        SortTubeLists next = s;
        if (Apply(next, {i, j}) && seen.emplace(next, d + 1).second) open.push(next);
      }
  }
  return -1;
}

TEST(SortSolverTest, FindsTheFewestMovesAndProvesTheRestUnsolvable) {
  std::mt19937 rng(5);
  int solvable = 0, unsolvable = 0;
  for (int trial = 0; trial < 60; ++trial) {
    const int colours = 2 + trial % 2, tubes = colours + 1 + (trial / 2) % 2;
    std::vector<int> pieces;
    for (int c = 0; c < colours; ++c) pieces.insert(pieces.end(), 4, c + 1);
    std::shuffle(pieces.begin(), pieces.end(), rng);
    SortTubeLists start(tubes);
    for (int p : pieces) {
      int t;
      do t = int(rng() % tubes);
      while (start[t].size() >= 4);
      start[t].push_back(p);
    }
    const int expected = BreadthFirst(start);
    const SortSolution solution = SortSolver().Solve(start);
    if (expected < 0) {
      ++unsolvable;
      EXPECT_EQ(solution.result, SortSolution::Result::Unsolvable) << trial;
      continue;
    }
    ++solvable;
    ASSERT_TRUE(solution.solved()) << trial;
    EXPECT_EQ(solution.moves, expected) << trial;
    SortTubeLists replay = start;
    for (const SortMove& m : solution.path) ASSERT_TRUE(Apply(replay, m)) << trial;
    EXPECT_TRUE(Sorted(replay)) << trial;
  }
  EXPECT_GT(solvable, 10);  // the deals cover both outcomes
  EXPECT_GT(unsolvable, 0);
}

TEST(SortSolverTest, ShortcutsAndLimits) {
  SortSolver solver;
  EXPECT_EQ(solver.Solve({{1, 1, 1, 1}, {}, {2, 2, 2, 2}}).moves, 0);
  EXPECT_EQ(solver.Solve({{}, {}}).moves, 0);

  const SortSolution odd = solver.Solve({{1, 1, 1}, {2, 2, 2, 2}, {}});
  EXPECT_EQ(odd.result, SortSolution::Result::Unsolvable);
  EXPECT_EQ(odd.problem, "colour 1 has 3 pieces, which cannot fill whole tubes of 4");

  const SortSolution crowded = solver.Solve(SortTubeLists(17));
  EXPECT_EQ(crowded.result, SortSolution::Result::Refused);

  SortSolver tiny;
  tiny.maxStates = 3;
  const SortSolution cut = tiny.Solve({{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}});
  EXPECT_EQ(cut.result, SortSolution::Result::GaveUp);
  EXPECT_FALSE(cut.solved());
}

TEST(SortSolverTest, TheWidestPuzzleSolvesWithinABudget) {
  // Twelve well-mixed colours and four spare tubes: the widest puzzle the board lays out, and
  // then some. A budget far below the default shows the lower bound keeps the search narrow.
  std::mt19937 rng(11);
  std::vector<int> pieces;
  for (int c = 0; c < 12; ++c) pieces.insert(pieces.end(), 4, c);
  std::shuffle(pieces.begin(), pieces.end(), rng);
  SortTubeLists start(16);
  for (size_t i = 0; i < pieces.size(); ++i) start[i / 4].push_back(pieces[i]);
  SortSolver solver;
  solver.maxStates = 400'000;
  const SortSolution solution = solver.Solve(start);
  ASSERT_TRUE(solution.solved()) << solution.problem;
  SortTubeLists replay = start;
  for (const SortMove& m : solution.path) ASSERT_TRUE(Apply(replay, m));
  EXPECT_TRUE(Sorted(replay));
}

}  // namespace
}  // namespace rb
