/*
 * Decides whether a level can be played and gathers the tubes it is played with. CheckSortLevel
 * reads the text, then checks sprites, pieces and, when given a solver, solvability; the first
 * failure fills the problem text and ends the check, so later fields keep their defaults.
 * PlayedTubes is applied before pieces are counted and solved, so those two steps judge the board
 * as played.
 */
#include "sort/SortLevelCheck.h"

#include <set>

#include "sort/SortDataBrickSprite.h"

namespace rb {
namespace {

std::string Trimmed(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

SortTubeLists SortLevels::PlayedTubes(SortTubeLists lists, int level) {
  // With kFullListsFrom at 3, levels 0, 1 and 2 lose their last list and level 3 onwards keeps
  // them all. The empty test is needed because pop_back on an empty vector is undefined.
  if (level < kFullListsFrom && !lists.empty()) lists.pop_back();
  return lists;
}

SortLevelReport CheckSortLevel(const BrickSortLoader& loader, int level,
                               const SortDataBrickSprite* sprites, const SortSolver* solver) {
  SortLevelReport report;
  const std::string place = loader.Source() + ": MapText[" + std::to_string(level) + "]: ";
  std::string problem;
  auto lists = loader.ReadLevel(level, &problem);
  if (!lists) {
    report.problem = place + problem;
    return report;
  }
  if (sprites) {
    std::vector<SortToken> tokens;
    // The tokens come from the level's text, before PlayedTubes drops a list, so on levels 0 to 2
    // a colour without a sprite in the dropped list also refuses the level.
    BrickSortLoader::ReadTokens(Trimmed(loader.MapText[static_cast<size_t>(level)]), tokens);
    for (const SortToken& token : tokens)
      if (!sprites->GetSprite(token.value)) {
        report.problem = place + "token " + std::to_string(token.index) + ": colour " +
                         std::to_string(token.value) + " has no sprite (the sprite set has " +
                         std::to_string(sprites->spr.size()) + ")";
        return report;
      }
  }
  report.tubes = SortLevels::PlayedTubes(std::move(*lists), level);
  std::set<int> colours;
  for (const auto& tube : *report.tubes) colours.insert(tube.begin(), tube.end());
  report.colours = static_cast<int>(colours.size());
  if (colours.empty()) {
    report.problem = place + "the level has no pieces";
    return report;
  }
  if (solver) {
    report.solution = solver->Solve(*report.tubes);
    using R = SortSolution::Result;
    if (report.solution.result == R::Unsolvable || report.solution.result == R::Refused)
      report.problem =
          place +
          (report.solution.result == R::Refused ? "cannot be checked: " : "cannot be solved: ") +
          report.solution.problem;
  }
  return report;
}

}  // namespace rb
