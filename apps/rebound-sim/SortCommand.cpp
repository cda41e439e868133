// `rebound-sim sort`: plays moves on a sort level in the headless sort scene, as taps on the
// tubes, and prints one JSON line per move and a result line; with --store the progress is
// saved there when the run quits, as the game saves it. --extra-tube video asks for a rewarded
// video as the panel's video button does and lets it play out in the video frame (--ads sets how
// the simulated providers behave); its video and notice lines are printed as they come.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "AdsOption.h"
#include "Commands.h"
#include "Options.h"
#include "ads/AdsLogicManager.h"
#include "core/GameReport.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "scenes/GameScenes.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"
#include "sort/SortLinks.h"
#include "sqlite/SqliteStore.h"

namespace rb::sim {
namespace {

constexpr const char* kRunTime = "2026-01-01T12:00:00";
constexpr int kMaxMoveFrames = 60 * 10;   // a move's flight and landing take well under a second
constexpr int kReadyWaitFrames = 60 * 3;  // the video providers' first loads
constexpr int kVideoEndFrames = 60 * 60;  // far beyond any video
constexpr int kRewardFrames = 30;         // the reward's callback runs a frame or two later

bool ParseWhole(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool ParseMove(const std::string& text, std::pair<int, int>& move) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  return ParseWhole(std::string_view(text).substr(0, comma), move.first) &&
         ParseWhole(std::string_view(text).substr(comma + 1), move.second);
}

}  // namespace

int SortCommand(const std::vector<std::string>& args) {
  std::vector<std::pair<int, int>> moves;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--move") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return Fail("sort", "option '--move' needs a value");
    std::pair<int, int> move;
    if (!ParseMove(args[i + 1], move))
      return Fail("sort", "--move '" + args[i + 1] + "' is not two tube indices A,B");
    moves.push_back(move);
    ++i;
  }
  Options options;
  std::string error;
  if (!options.Parse(rest, {"level", "store", "extra-tube", "data", "ads"}, error))
    return Fail("sort", error);
  HeadlessConfig config;
  if (!ReadAdsMode(options, config.adsMode, error)) return Fail("sort", error);
  auto levelText = options.Get("level");
  if (!levelText) return Fail("sort", "--level N is required");
  int level = 0;
  if (!ParseWhole(*levelText, level))
    return Fail("sort", "--level '" + *levelText + "' is not a level number (0 or more)");
  const std::string extra = options.Get("extra-tube").value_or("");
  if (!extra.empty() && extra != "coins" && extra != "video")
    return Fail("sort", "--extra-tube '" + extra + "' is not coins or video");
  if (moves.empty() && extra.empty()) return Fail("sort", "at least one --move A,B is required");
  if (auto dir = options.Get("data")) {
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec))
      return Fail("sort", "--data '" + *dir + "' is not a folder");
    Assets::AddOverrideRoot(*dir);
  }

  std::unique_ptr<SqliteStore> store;
  if (auto path = options.Get("store")) {
    store = SqliteStore::Open(*path, &error);
    if (!store) return Fail("sort", error);
  }

  // Log lines would mix with the JSON output; the first error explains a refused level.
  std::string firstError;
  Debug::SetConsoleOutput(false);
  const int sink =
      Debug::AddSink([&firstError](const std::string& message, const std::string&, LogType type) {
        if (firstError.empty() && (type == LogType::Error || type == LogType::Exception))
          firstError = message;
      });
  struct SinkGuard {
    int id;
    ~SinkGuard() { Debug::RemoveSink(id); }
  } guard{sink};

  Ticks::Parse(kRunTime, config.nowTicks);
  config.bootScene = GameSceneIndex::Sort;
  config.store = store.get();
  HeadlessRunner runner(config, RegisterGameScenes);
  if (!runner.Boot()) return Fail("sort", "the sort scene did not boot");
  SortController* controller = SortController::Instance();
  if (!controller) return Fail("sort", "the sort scene has no puzzle");
  // The scene starts: its panel sets the mode's level up (a frame after the scene).
  runner.RunUntil([controller] { return controller->BoardLevel() >= 0; }, 5);
  BrickSortModeData& data = SortController::Data();
  if (level > SortLevels::kLastLevel)
    return Fail("sort", "level " + std::to_string(level) + " is beyond the last level (" +
                            std::to_string(SortLevels::kLastLevel) + ")");
  firstError.clear();
  data.SetCurrentLevel(level);  // as the level list picks it; the unlock follows the rules
  controller->LoadLevel(level);
  if (!controller->IsLevelLoaded())
    return Fail("sort",
                firstError.empty() ? "level " + std::to_string(level) + " is refused" : firstError);

  auto settle = [&] {
    runner.RunUntil([&] { return !controller->MovingTween().IsActive(); }, kMaxMoveFrames);
  };

  if (!extra.empty()) {
    bool added = false;
    if (extra == "coins") {
      added = controller->AddTubeByCoin();
    } else {
      // The video's own line (or the notice when there is none) is printed as the game reports
      // it, and tells that the video is over.
      bool over = false;
      GameReport::SetPrinter([&over, &runner](const Json& event) {
        const std::string kind = event.value("event", "");
        if (kind != "video" && kind != "notice") return;
        std::printf("%s\n", DumpJson(GameReport::WithFrame(event, runner.Frame())).c_str());
        over = true;
      });
      runner.RunUntil([] { return AdsLogicManager::CanShowRewardVideo(); }, kReadyWaitFrames);
      if (controller->AddTubeByAds()) {
        runner.RunUntil([&over] { return over; }, kVideoEndFrames);
        // The reward comes on a frame after the video closed.
        runner.RunUntil([&] { return controller->LimitTube(); }, kRewardFrames);
      }
      added = controller->LimitTube();
      GameReport::SetPrinter({});
    }
    Json line = Json::object();
    line["extraTube"] = extra;
    line["added"] = added;
    line["tubes"] = controller->Pipes().size();
    if (extra == "coins")
      line["coins"] = ResourceManager::instance()->Inventory().GetItem(ConstantItemID::CoinId).a;
    std::printf("%s\n", DumpJson(line).c_str());
  }

  int k = 0;
  for (const auto& [from, to] : moves) {
    if (controller->IsWon()) break;
    const bool legal = controller->PlayMove(from, to);
    settle();
    Json line = Json::object();
    line["move"] = ++k;
    line["from"] = from;
    line["to"] = to;
    line["legal"] = legal;
    line["won"] = controller->IsWon();
    std::printf("%s\n", DumpJson(line).c_str());
  }

  Json result = Json::object();
  result["level"] = level;
  result["won"] = controller->IsWon();
  result["moves"] = controller->moveStorage.size();
  result["unlocked"] = data.UnlockLevel();
  runner.Shutdown();  // the application quits as a player's would: the progress is saved
  std::printf("%s\n", DumpJson(result).c_str());
  return 0;
}

}  // namespace rb::sim
