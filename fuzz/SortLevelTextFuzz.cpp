// A sort level text, as the loader reads one line of the level list: it reads into tubes or is
// refused with a reason, never a crash; a level the solver sorts is sorted by its moves when they
// are played by the puzzle's own rules, one piece at a time.
#include <sstream>

#include "FuzzSupport.h"
#include "sort/BrickSortLoader.h"
#include "sort/SortLevelCheck.h"
#include "sort/SortRules.h"
#include "sort/SortSolver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rb;
  fuzz::QuietLog();
  std::istringstream lines(fuzz::Text(data, size));
  std::string text;
  std::getline(lines, text);
  BrickSortLoader loader;
  loader.MapText = {text, ""};  // the last text of the list is never loaded
  // Level 3 is the first played with all its lists.
  const int level = SortLevels::kFullListsFrom;
  loader.MapText.insert(loader.MapText.begin(), level, "0,0,0,0");

  SortSolver solver;
  solver.maxStates = 20000;  // enough for small puzzles; a give-up proves nothing
  const SortLevelReport report = CheckSortLevel(loader, level, nullptr, &solver);
  if (!report.tubes && report.problem.empty()) fuzz::Broken("a refused text without a reason");
  if (!report.solution.solved()) return 0;

  SortTubeLists tubes = *report.tubes;
  for (const SortMove& move : report.solution.path) {
    if (move.from < 0 || move.to < 0 || move.from >= static_cast<int>(tubes.size()) ||
        move.to >= static_cast<int>(tubes.size()) || tubes[move.from].empty())
      fuzz::Broken("a move from an empty or missing tube");
    std::vector<int>& to = tubes[move.to];
    const int piece = tubes[move.from].front();
    if (!SortRules::CanDrop(piece, static_cast<int>(to.size()), to.empty() ? -1 : to.front()))
      fuzz::Broken("a move the rules refuse");
    tubes[move.from].erase(tubes[move.from].begin());
    to.insert(to.begin(), piece);
  }
  for (const auto& tube : tubes)
    if (!SortRules::IsFinished(tube)) fuzz::Broken("the solver's moves leave a tube unsorted");
  return 0;
}
