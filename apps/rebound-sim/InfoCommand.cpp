// `rebound-sim info`: the numbers the game computes for a level when it is the current level,
// or the board a classic game generates, row by row as the rows come into view.
#include <cstdio>

#include "Commands.h"
#include "LevelRun.h"
#include "board/GameLoader.h"
#include "game/BasicController.h"
#include "game/ClassicModeData.h"
#include "platform/Json.h"
#include "shooting/Gun.h"

namespace rb::sim {

namespace {

// One line per generated row, turn 1 first: {"row":t,"ids":[9 ids],"values":[9 values]}, the
// cells from the left column to the right.
int PrintClassicRows(const GameLoader& loader) {
  const int rows = loader.LengthBlock();
  for (int turn = 1; turn <= ClassicModeData::kRows; ++turn) {
    // Turn t's row lies in matrix row t: data row L - t - 8.
    const int dataRow = rows - turn - loader.distanceBottom;
    if (dataRow < 0) break;
    Json line = Json::object();
    line["row"] = turn;
    Json ids = Json::array(), values = Json::array();
    for (int c = 0; c < ClassicModeData::kColumns; ++c) {
      const size_t k = static_cast<size_t>(dataRow * ClassicModeData::kColumns + c);
      ids.push_back(loader.IDs[k]);
      values.push_back(loader.Values[k]);
    }
    line["ids"] = ids;
    line["values"] = values;
    std::printf("%s\n", DumpJson(line).c_str());
  }
  return 0;
}

}  // namespace

int InfoCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"level", "mode", "data", "seed"}, error)) return Fail("info", error);
  LevelRun run;
  if (!run.Open(options, error)) return Fail("info", error);
  if (run.classic) {
    GameLoader* board = run.session->loader();
    if (!board) return Fail("info", "the main scene has no board loader");
    return PrintClassicRows(*board);
  }

  LevelSession& session = *run.session;
  BasicController* rules = session.rules();
  GameLoader* loader = session.loader();
  Gun* gun = session.gun();
  if (!rules || !loader || !gun) return Fail("info", "the main scene has no level play");
  const Vector3 at = gun->transform().position();
  Json out = Json::object();
  out["level"] = run.level;
  out["rows"] = loader->LengthBlock();
  out["balls"] = gun->BallCount();
  out["blocks"] = rules->BlockCount();
  out["star2"] = rules->Star2();
  out["star3"] = rules->Star3();
  out["gun"] = Json::array({Rounded(at.x), Rounded(at.y)});
  std::printf("%s\n", DumpJson(out).c_str());
  return 0;
}

}  // namespace rb::sim
