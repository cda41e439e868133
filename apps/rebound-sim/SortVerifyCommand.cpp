// `rebound-sim sort-verify`: proves every sort level solvable, as the game plays it and with the
// extra tube, and prints one JSON line per level with the fewest moves, then a summary. Exits 1
// when a level does not read, names a colour without a sprite, or cannot be solved.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Commands.h"
#include "Options.h"
#include "core/DataAsset.h"
#include "platform/Assets.h"
#include "platform/Json.h"
#include "sort/BrickSortLoader.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortLevelCheck.h"
#include "sort/SortSolver.h"

namespace rb::sim {
namespace {

// Each level is searched twice with one solver: CheckSortLevel reads and solves it as given, then
// SortVerifyCommand solves a copy with an empty tube added. The first problem met on the way is
// kept in one string, which decides whether the line carries move counts or an error. A failing
// level is counted and the run goes on. ParseLevel must consume the whole text, so "12x" and "-1"
// are refused.
bool ParseLevel(const std::string& text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

int SortVerifyCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"data", "from", "to"}, error)) return Fail("sort-verify", error);
  if (auto dir = options.Get("data")) {
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined gives false instead of
    // throwing, and ends in the same message.
    if (!std::filesystem::is_directory(*dir, ec))
      return Fail("sort-verify", "--data '" + *dir + "' is not a folder");
    // Registered before the mode data is loaded below, so that the load can find the folder's
    // files.
    Assets::AddOverrideRoot(*dir);
  }

  auto mode = LoadDataAsset<BrickSortModeData>("BrickSortModeData", AssetNeed::Optional);
  BrickSortLoader& loader = mode->GameLoader();
  const SortDataBrickSprite& sprites = mode->BrickSprite();
  const int count = loader.LevelCount();
  if (count == 0) return Fail("sort-verify", loader.Source() + ": no sort levels");

  int from = 0, to = count - 1;
  if (auto text = options.Get("from"); text && !ParseLevel(*text, from))
    return Fail("sort-verify", "--from '" + *text + "' is not a level number (0 or more)");
  if (auto text = options.Get("to"); text && !ParseLevel(*text, to))
    return Fail("sort-verify", "--to '" + *text + "' is not a level number (0 or more)");
  // Checked once both ends are known: to < count and from <= to together keep from in range too.
  // With 10 levels, --from 5 alone covers 5 to 9.
  if (from > to || to >= count)
    return Fail("sort-verify", "levels " + std::to_string(from) + " to " + std::to_string(to) +
                                   " are not within 0 to " + std::to_string(count - 1));

  const auto started = std::chrono::steady_clock::now();
  SortSolver solver;
  // If no level passes, the summary shows 0 moves at level `from`.
  int failed = 0, hardest = 0, hardestLevel = from;
  size_t states = 0;
  for (int level = from; level <= to; ++level) {
    Json line = Json::object();
    line["level"] = level;
    SortLevelReport report = CheckSortLevel(loader, level, &sprites, &solver);
    std::string problem = report.problem;
    SortSolution withExtra;
    if (problem.empty() && !report.solution.solved())
      problem = loader.Source() + ": MapText[" + std::to_string(level) +
                "]: not proven solvable: " + report.solution.problem;
    if (problem.empty()) {
      // A copy, so the tube count printed below leaves out the extra tube. The dereference relies
      // on an empty problem meaning that the tubes were read.
      SortTubeLists extra = *report.tubes;
      extra.emplace_back();
      withExtra = solver.Solve(extra);
      if (!withExtra.solved())
        problem = loader.Source() + ": MapText[" + std::to_string(level) +
                  "]: not proven solvable with the extra tube: " + withExtra.problem;
    }
    // Outside the solvable branch, so a level that was read but not solved still shows its size
    // beside the error.
    if (report.tubes) {
      line["tubes"] = report.tubes->size();
      line["colours"] = report.colours;
    }
    line["solvable"] = problem.empty();
    if (problem.empty()) {
      line["moves"] = report.solution.moves;
      line["movesWithExtraTube"] = withExtra.moves;
      // Only levels that pass both searches add to the states; the work spent on failed ones is
      // left out.
      states += report.solution.states + withExtra.states;
      // The strict comparison keeps the lowest level when several share the highest move count.
      if (report.solution.moves > hardest) hardest = report.solution.moves, hardestLevel = level;
    } else {
      line["error"] = problem;
      std::fprintf(stderr, "%s\n", problem.c_str());
      ++failed;
    }
    std::printf("%s\n", DumpJson(line).c_str());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Json summary = Json::object();
  summary["summary"] = true;
  summary["levels"] = to - from + 1;
  summary["solvable"] = to - from + 1 - failed;
  summary["failed"] = failed;
  summary["mostMoves"] = hardest;
  summary["mostMovesLevel"] = hardestLevel;
  summary["states"] = states;
  // Rounded to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
  summary["seconds"] = std::round(seconds * 1000) / 1000;
  std::printf("%s\n", DumpJson(summary).c_str());
  return failed ? 1 : 0;
}

}  // namespace rb::sim
