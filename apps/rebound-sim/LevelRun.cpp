// Booting a level for the headless level commands.
#include "LevelRun.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "AdsOption.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "board/TemplateCached.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "scenes/GameScenes.h"
#include "scenes/HomeStandIn.h"
#include "sqlite/SqliteStore.h"

namespace rb::sim {
namespace {

// A fixed local time, so that nothing in a run depends on the day it is run.
constexpr const char* kRunTime = "2026-01-01T12:00:00";

template <class T>
bool ParseWhole(const std::string& text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

LevelRun::LevelRun() {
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

double Rounded(float value) {
  return std::round(double(value) * 1e4) / 1e4;
}

std::vector<std::string> LevelOptionNames() {
  return {"level", "mode", "data", "seed", "store", "ads"};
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

  AdsMode adsMode = AdsMode::Ready;
  if (!ReadAdsMode(options, adsMode, error)) return false;

  uint64_t seed = 0;
  if (auto seedText = options.Get("seed"))
    if (!ParseWhole(*seedText, seed))
      return error = "--seed '" + *seedText + "' is not a whole number", false;

  if (auto dir = options.Get("data")) {
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec))
      return error = "--data '" + *dir + "' is not a folder", false;
    Assets::AddOverrideRoot(*dir);
    LoadResource::ResetInstance();
  }

  if (auto path = options.Get("store")) {
    store = SqliteStore::Open(*path, &error);
    if (!store) return false;
  }

  HeadlessConfig config;
  config.adsMode = adsMode;
  config.seed = seed;
  Ticks::Parse(kRunTime, config.nowTicks);
  config.bootScene = GameSceneIndex::Main;
  config.store = store.get();
  runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
  if (!runner->Boot()) return error = "the main scene did not boot", false;
  // The scene's own start: home, or for a new player the first level at once.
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
  HomeStandIn::SelectLevel(level);
  if (session->gun() && session->loader() && session->loader()->LengthBlock() > 0) return true;
  error = firstError.empty() ? "level " + std::to_string(level) + " did not open" : firstError;
  return false;
}

}  // namespace rb::sim
