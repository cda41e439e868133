// Booting a level for the headless level commands.
#include "LevelRun.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "AdsOption.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "board/TemplateCached.h"
#include "game/ClassicModeData.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "hud/LevelFlowLinks.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "player/PrefData.h"
#include "scenes/GameScenes.h"
#include "sqlite/SqliteStore.h"

namespace rb::sim {
namespace {

// A fixed local time, so that nothing in a run depends on the day it is run (--now sets
// another: the daily missions and the royal pass count the play on that day).
constexpr const char* kRunTime = "2026-01-01T12:00:00";
// The win check after an accepted revive waits 1.5 s of real time.
constexpr int kReviveSettleFrames = 60 * 2;

// A --data folder must hold the data the run plays (the level data, or the classic stage table):
// without it the shipped data would be played as if it were the folder's. Anything but a readable
// file is refused before it is opened (a FIFO would block the read).
bool CheckDataFolder(const std::string& dir, const std::string& asset, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return error = "--data '" + dir + "' is not a folder", false;
  const fs::path file = fs::path(dir) / (asset + ".json");
  const fs::file_status status = fs::status(file, ec);
  std::string why;
  if (!fs::exists(status))
    why = "there is none";
  else if (fs::is_directory(status))
    why = "it is a folder";
  else if (!fs::is_regular_file(status))
    why = "it is not a regular file";
  else if (!std::ifstream(file, std::ios::binary))
    why = "it cannot be read";
  if (why.empty()) return true;
  error = "--data '" + dir + "' holds no readable " + file.filename().string() + ": " + why;
  return false;
}

}  // namespace

LevelRun::LevelRun() {
  Ticks::Parse(kRunTime, nowTicks);
  // Log lines would mix with the JSON output; the first error explains a refused level.
  Debug::SetConsoleOutput(false);
  sink_ = Debug::AddSink([this](const std::string& message, const std::string&, LogType type) {
    if (firstError.empty() && (type == LogType::Error || type == LogType::Exception))
      firstError = message;
  });
}

LevelRun::~LevelRun() {
  session.reset();
  runner.reset();
  Debug::RemoveSink(sink_);
}

void LevelRun::DeclineRevive() {
  if (!session || session->Outcome() != LevelOutcome::Revive) return;
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(1);
  if (GamesSystem* system = session->system()) system->Lose();
  runner->Step(kReviveSettleFrames);
}

double Rounded(float value) {
  return std::round(double(value) * 1e4) / 1e4;
}

std::vector<std::string> LevelOptionNames() {
  return {"level", "mode", "data", "seed", "store", "ads", "now"};
}

bool UseDataOption(const Options& options, std::string& error, const std::string& asset) {
  if (auto dir = options.Get("data")) {
    if (!CheckDataFolder(*dir, asset, error)) return false;
    Assets::AddOverrideRoot(*dir);
    LoadResource::ResetInstance();
  }
  return true;
}

bool LevelRun::Open(const Options& options, std::string& error) {
  const std::string mode = options.Get("mode").value_or("level");
  if (mode != "level" && mode != "classic")
    return error = "--mode '" + mode + "' is not level or classic", false;
  classic = mode == "classic";
  auto levelText = options.Get("level");
  if (classic && levelText) return error = "--level and --mode classic exclude each other", false;
  if (!classic && !levelText) return error = "--level N or --mode classic is required", false;
  if (levelText && (!ParseWhole(*levelText, level) || level < 0))
    return error = "--level '" + *levelText + "' is not a level number (0 or more)", false;

  if (!ReadAdsMode(options, adsMode, error)) return false;

  uint64_t seed = 0;
  if (auto seedText = options.Get("seed"))
    if (!ParseWhole(*seedText, seed))
      return error = "--seed '" + *seedText + "' is not a whole number", false;

  if (auto nowText = options.Get("now"))
    if (!ParseNow(*nowText, nowTicks, error)) return false;

  if (!UseDataOption(options, error, classic ? ClassicModeData::kAsset : LoadResource::NAME_FILE))
    return false;

  if (auto path = options.Get("store")) {
    store = SqliteStore::Open(*path, &error);
    if (!store) return false;
  }
  return Start(level, seed, error);
}

bool LevelRun::Start(int levelNumber, uint64_t seed, std::string& error) {
  level = levelNumber;
  session.reset();
  runner.reset();
  firstError.clear();
  HeadlessConfig config;
  config.adsMode = adsMode;
  config.seed = seed;
  config.nowTicks = nowTicks;
  config.bootScene = GameSceneIndex::Main;
  config.store = store.get();
  runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
  if (!runner->Boot()) return error = "the main scene did not boot", false;
  // A tool's play: the in-game canvas from the first frame, without the home screen's visit (its
  // gifts would change the coins the play reports).
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  runner->Step();

  if (classic) {
    session = std::make_unique<LevelSession>();
    if (session->StartClassic(&error)) return true;
    if (error.empty()) error = firstError.empty() ? "the classic game did not start" : firstError;
    return false;
  }

  const LoadResource* levels = LoadResource::Instance();
  if (!levels || levels->LevelMax() == 0)
    return error = firstError.empty() ? "no level data was found" : firstError, false;
  if (level >= levels->LevelMax())
    return error = "level " + std::to_string(level) + " is out of range (" +
                   std::to_string(levels->LevelMax()) + " levels)",
           false;
  const auto problems = levels->CheckLevel(level, TemplateCached::Instance());
  if (!problems.empty()) return error = problems.front(), false;

  // As the level list would: the level's start popup, which builds its board (and starts the
  // very first level at once).
  session = std::make_unique<LevelSession>();
  LevelFlowLinks::SelectLevel(level);
  if (session->gun() && session->loader() && session->loader()->LengthBlock() > 0) return true;
  error = firstError.empty() ? "level " + std::to_string(level) + " did not open" : firstError;
  return false;
}

Json TurnLine(int turn, const LevelSession& session, bool fired, bool recalled, bool classic) {
  Json line = Json::object();
  line["turn"] = turn;
  if (!fired) line["fired"] = false;
  if (recalled) line["recalled"] = true;
  line["score"] = session.Score();
  if (classic) line["best"] = session.Best();
  line["balls"] = session.NextVolley();
  line["bricks_left"] = session.ShownCountedBricks();
  line["state"] = GameStateName(session.State());
  line["warning"] = session.Warning();
  return line;
}

Json ResultLine(const LevelSession& session, bool classic) {
  Json line = Json::object();
  line["result"] = OutcomeName(session.Outcome());
  line["score"] = session.Score();
  if (classic)
    line["best"] = session.Best();
  else
    line["stars"] = session.Stars();
  line["turns"] = session.Turns();
  return line;
}

}  // namespace rb::sim
