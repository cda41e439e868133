// The level data: level 0 is checked, its board built on the headless main scene and one volley
// played. An input is a mapdata.json text when it starts with "{", else one level as three
// lines (the ids, the values, the ball count), which mutations keep valid far more often.
// Volleys are held to 20 balls and a turn to 30 seconds of game time, so that an input is
// quick; the bounds themselves are checked by the level check, which sees the counts as given.
#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>

#include "FuzzSupport.h"
#include "board/LoadResource.h"
#include "board/TemplateCached.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rb;
  fuzz::QuietLog();
  const std::string text = fuzz::Text(data, size);
  auto levels = std::make_shared<LoadResource>();
  if (!text.empty() && text[0] == '{') {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return 0;
    levels->LoadAsset(json, "fuzz/mapdata.json");
  } else {
    std::istringstream lines(text);
    std::string ids, values, balls;
    std::getline(lines, ids);
    std::getline(lines, values);
    std::getline(lines, balls);
    levels->dataID = {ids};
    levels->dataValue = {values};
    int count = 0;
    if (std::from_chars(balls.data(), balls.data() + balls.size(), count).ec == std::errc())
      levels->dataBallCount = {count};
  }
  if (levels->LevelMax() == 0) return 0;

  HeadlessConfig config;
  config.seed = 1;
  Ticks::Parse("2026-01-01T12:00:00", config.nowTicks);
  config.bootScene = GameSceneIndex::Main;
  HeadlessRunner runner(config, RegisterGameScenes);
  LoadResource::SetInstance(levels);
  if (!runner.Boot()) fuzz::Broken("the main scene did not boot");
  levels->CheckLevel(0, TemplateCached::Instance());
  for (int& count : levels->dataBallCount) count = std::min(count, 20);

  {
    LevelSession session;
    if (session.Start(0) && session.Fire({0.3f, 1.f}))
      session.RunTurn([&runner] { runner.Step(); }, 60 * 30);
  }
  runner.Shutdown();
  LoadResource::SetInstance(nullptr);
  return 0;
}
