// `rebound-sim boot`: starts the game on the headless platform with the player's SQLite store,
// runs the start-up load, quits (which saves), and prints the profile's headline values.
#include <charconv>
#include <cstdio>

#include "Commands.h"
#include "HeldLog.h"
#include "Options.h"
#include "core/Format.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "scenes/GameScenes.h"
#include "sqlite/SqliteStore.h"

namespace rb::sim {

namespace {

bool ParseSeed(const std::string& text, uint64_t& seed) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && end == text.data() + text.size();
}

// {"levelUnlock":..,"cLevel":..,"ballID":..,"inventory":{"<id>":amount,...}} in slot order.
std::string Summary(ResourceManager& resources) {
  const PlayerInfo& info = resources.PlayerInfo();
  Json out = Json::object();
  out["levelUnlock"] = info.levelUnlock;
  out["cLevel"] = info.cLevel;
  out["ballID"] = info.ballID;
  Json inventory = Json::object();
  for (const auto& slot : resources.Inventory().Slots())
    inventory[std::to_string(slot->i)] = slot->a;
  out["inventory"] = inventory;
  return DumpJson(out);
}

}  // namespace

int BootCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"store", "now", "seed"}, error)) return Fail("boot", error);
  auto path = options.Get("store");
  if (!path || path->empty()) return Fail("boot", "--store FILE is required");

  HeadlessConfig config;
  config.bootScene = GameSceneIndex::Logo;  // the start-up scene: the player's documents load here
  config.nowTicks = SystemClock().NowTicks();
  if (auto now = options.Get("now"))
    if (!ParseNow(*now, config.nowTicks, error)) return Fail("boot", error);
  if (auto seedText = options.Get("seed")) {
    if (!ParseSeed(*seedText, config.seed))
      return Fail("boot", "--seed '" + *seedText + "' is not a whole number");
  }

  // The game's log lines are held back until the end: a failed save is reported in one line.
  const HeldLog logged;

  auto store = SqliteStore::Open(*path, &error);
  if (!store) return Fail("boot", error);  // the reason names the file
  config.store = store.get();

  HeadlessRunner runner(config, RegisterGameScenes);
  if (!runner.Boot()) return Fail("boot", "the start-up scene could not be loaded");
  runner.Step();
  runner.Shutdown();  // the application quits, and the game saves
  if (SaveLoad::LastSaveFailed())
    return Fail("boot", "progress was not saved: " + *path + ": " + store->LastFlushError(), 1);
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return Fail("boot", "the start-up scene has no player data");
  logged.Print();
  std::printf("%s\n", Summary(*resources).c_str());
  return 0;
}

}  // namespace rb::sim
