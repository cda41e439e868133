// `rebound-sim bot`: plays a level to a win with the bot and prints its turns, the aims that
// replay them with `rebound-sim play`, and the result.
#include <cstdio>

#include "BotPlayer.h"
#include "Commands.h"

namespace rb::sim {

int BotCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"level", "data", "seed", "jobs"}, error)) return Fail("bot", error);
  int jobs = 1;
  if (auto text = options.Get("jobs"))
    if (!ParseWhole(*text, jobs) || jobs < 1)
      return Fail("bot", "--jobs '" + *text + "' is not a count of 1 or more");

  // Opening checks the level and its data; the search then starts it afresh for each try.
  LevelRun run;
  if (!run.Open(options, error)) return Fail("bot", error);
  uint64_t seed = 0;
  if (auto text = options.Get("seed")) ParseWhole(*text, seed);
  BotPlay play;
  if (!SolveLevel(run, run.level, seed, jobs, play, error)) return Fail("bot", error);

  for (const BotTurn& turn : play.turns) {
    Json line = Json::object();
    line["turn"] = turn.line["turn"];
    line["aim"] = turn.aim;
    for (auto it = turn.line.begin(); it != turn.line.end(); ++it)
      if (it.key() != "turn") line[it.key()] = it.value();
    std::printf("%s\n", DumpJson(line).c_str());
  }
  Json last = Json::object();
  last["result"] = OutcomeName(play.outcome);
  last["turns"] = static_cast<int>(play.turns.size());
  last["score"] = play.score;
  last["stars"] = play.stars;
  last["aims"] = AimArguments(play);
  std::printf("%s\n", DumpJson(last).c_str());
  return play.Won() ? 0 : 1;
}

}  // namespace rb::sim
