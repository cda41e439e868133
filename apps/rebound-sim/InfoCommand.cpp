// `rebound-sim info`: the numbers the game computes for a level when it is the current level.
#include <cstdio>

#include "Commands.h"
#include "LevelRun.h"
#include "board/GameLoader.h"
#include "game/BasicController.h"
#include "platform/Json.h"
#include "shooting/Gun.h"

namespace rb::sim {

int InfoCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"level", "data"}, error)) return Fail("info", error);
  LevelRun run;
  if (!run.Open(options, error)) return Fail("info", error);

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
