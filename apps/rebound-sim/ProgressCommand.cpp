// `rebound-sim progress`: starts the game at a local time on the player's SQLite store, runs the
// home screen's start-of-visit actions with every popup left unanswered, quits (which saves) and
// prints the progression state as one JSON line. --unlock N (a developer option) unlocks the
// levels up to N first, as wins would.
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
#include "platform/Services.h"
#include "player/DataTurnPlayGame.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "progression/ActionManager.h"
#include "progression/DailyRewards.h"
#include "progression/NoteNotify.h"
#include "progression/RoyalPass.h"
#include "scenes/GameScenes.h"
#include "sqlite/SqliteStore.h"

namespace rb::sim {

namespace {

// The screens the visit opens finish appearing well within a second.
constexpr int kVisitFrames = 60;

const char* MissionName(TypeMission type) {
  switch (type) {
    case TypeMission::GetStart:
      return "GetStart";
    case TypeMission::BreakBricks:
      return "BreakBricks";
    case TypeMission::OnlineMinutes:
      return "OnlineMinutes";
    case TypeMission::UsePowerUps:
      return "UsePowerUps";
    case TypeMission::PlayMode:
      return "PlayMode";
    case TypeMission::PassLevels:
      return "PassLevels";
  }
  return "Unknown";
}

Json Summary(ResourceManager& resources, int64_t now) {
  PlayerInfo& info = resources.PlayerInfo();
  const RoyalPassSave& pass = info.royalPassSave;
  Json claimed = Json::array();
  for (const auto& record : pass.lstLevelSave)
    claimed.push_back({{"level", record.Level},
                       {"line", record.TypeRoyal == TypeRoyalPass::Royal ? "Royal" : "Free"}});
  Json missions = Json::array();
  for (const auto& slot : info.dailyMissionSave.lstMission)
    missions.push_back({{"kind", MissionName(slot.TypeMision)},
                        {"target", slot.Amount},
                        {"progress", slot.CurAmount},
                        {"claimed", slot.Claimed}});
  Json badges = Json::object();
  NoteNotify& root = resources.NoteNotify();
  for (NotifyType kind : {NotifyType::NotifyMission, NotifyType::NotifyRoyalPass})
    if (NoteNotify* node = root.Find(kind))
      badges[kind == NotifyType::NotifyMission ? "NotifyMission" : "NotifyRoyalPass"] =
          node->HasNotify();
  Json actions = Json::array();
  if (ActionManager* manager = ActionManager::Instance())
    for (NameAction action : manager->ActionsRun()) actions.push_back(NameActionName(action));

  Json out = Json::object();
  out["season"] = {{"start", Ticks::Format(pass.timeStartSession)},
                   {"number", RoyalPass::GetSession() + 1},
                   {"bricks", pass.amountBrick},
                   {"claimed", claimed}};
  out["missions"] = missions;
  out["daily"] = {
      {"step", info.dailySave.GetIndexNext()},
      {"claimable", DailyRewards::IsOffered(info) && !info.dailySave.GetRewardToday(now)}};
  out["vip"] = {{"claimable", info.vipSave.CanGetReward(now)}};
  out["badges"] = badges;
  out["actions"] = actions;
  return out;
}

}  // namespace

int ProgressCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"store", "now", "seed", "unlock"}, error))
    return Fail("progress", error);
  auto path = options.Get("store");
  if (!path || path->empty()) return Fail("progress", "--store FILE is required");

  HeadlessConfig config;
  config.bootScene = GameSceneIndex::Logo;  // the start-up scene: the player's documents load here
  config.nowTicks = SystemClock().NowTicks();
  if (auto now = options.Get("now"))
    if (!ParseNow(*now, config.nowTicks, error)) return Fail("progress", error);
  if (auto seedText = options.Get("seed")) {
    auto [end, ec] =
        std::from_chars(seedText->data(), seedText->data() + seedText->size(), config.seed);
    if (ec != std::errc() || end != seedText->data() + seedText->size())
      return Fail("progress", "--seed '" + *seedText + "' is not a whole number");
  }

  int unlock = -1;
  if (auto text = options.Get("unlock")) {
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), unlock);
    if (ec != std::errc() || end != text->data() + text->size() || unlock < 0)
      return Fail("progress", "--unlock '" + *text + "' is not a level number (0 or more)");
  }

  auto store = SqliteStore::Open(*path, &error);
  if (!store) return Fail("progress", error);  // the reason names the file
  config.store = store.get();

  // The game's log lines are held back until the end, after the JSON line is decided.
  const HeldLog logged;

  HeadlessRunner runner(config, RegisterGameScenes);
  if (!runner.Boot()) return Fail("progress", "the start-up scene could not be loaded");
  runner.Step();
  ResourceManager* resources = ResourceManager::instance();
  ActionManager* actions = ActionManager::Instance();
  if (!resources || !actions) return Fail("progress", "the start-up scene has no player data");
  // Levels unlocked one after another, as wins would unlock them: each milestone is queued.
  for (PlayerInfo& info = resources->PlayerInfo(); info.levelUnlock < unlock;)
    info.CheckAction(info.levelUnlock + 1);
  actions->StartOfVisit();
  runner.Step(kVisitFrames);
  const Json summary = Summary(*resources, runner.clock().NowTicks());
  runner.Shutdown();  // the application quits, and the game saves
  if (SaveLoad::LastSaveFailed())
    return Fail("progress", "progress was not saved: " + *path + ": " + store->LastFlushError(), 1);
  logged.Print();
  std::printf("%s\n", DumpJson(summary).c_str());
  return 0;
}

}  // namespace rb::sim
