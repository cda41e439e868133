// `rebound-sim video`: asks for rewarded videos as a screen would, through the ad logic, and
// lets each play out in the video frame on the runner's real-time clock (`skip` closes them
// early), printing the report lines (the frame shown and hidden, every video and notice), then a
// summary.
#include <charconv>
#include <cstdio>

#include "AdsOption.h"
#include "Commands.h"
#include "ads/AdsLogicManager.h"
#include "core/GameReport.h"
#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "scenes/GameScenes.h"

namespace rb::sim {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kReadyWaitFrames = 3 * kFramesPerSecond;  // the providers' first loads
constexpr int kVideoEndFrames = 60 * kFramesPerSecond;  // far beyond any video

bool ParseCount(const std::string& text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 1 && value <= 100;
}

}  // namespace

int VideoCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"ads", "watch", "placement", "seed"}, error))
    return Fail("video", error);
  HeadlessConfig config;
  if (!ReadAdsMode(options, config.adsMode, error)) return Fail("video", error);
  int watch = 1;
  if (auto text = options.Get("watch"); text && !ParseCount(*text, watch))
    return Fail("video", "--watch '" + *text + "' is not a number of videos from 1 to 100");
  if (auto text = options.Get("seed")) {
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), config.seed);
    if (ec != std::errc() || end != text->data() + text->size())
      return Fail("video", "--seed '" + *text + "' is not a whole number");
  }
  const std::string placement = options.Get("placement").value_or(AdsManager::kDefaultPlacement);

  Debug::SetConsoleOutput(false);  // log lines would mix with the JSON lines
  config.bootScene = GameSceneIndex::Logo;
  HeadlessRunner runner(config, RegisterGameScenes);
  int notices = 0;
  GameReport::SetPrinter([&](const Json& event) {
    if (event.value("event", "") == "notice") ++notices;
    std::printf("%s\n", DumpJson(GameReport::WithFrame(event, runner.Frame())).c_str());
  });
  if (!runner.Boot()) {
    GameReport::SetPrinter({});
    return Fail("video", "the start-up scene could not be loaded");
  }

  int completed = 0;
  for (int i = 0; i < watch; ++i) {
    runner.RunUntil([] { return AdsLogicManager::CanShowRewardVideo(); }, kReadyWaitFrames);
    int ended = 0;
    const int noticesBefore = notices;
    AdsLogicManager::Instance()->ShowRewardVideo(
        [&] {
          ++ended;
          ++completed;
        },
        [&] { ++ended; }, placement);
    if (notices > noticesBefore) continue;  // nothing to watch: the player was told
    if (!runner.RunUntil([&] { return ended > 0; }, kVideoEndFrames)) {
      GameReport::SetPrinter({});
      std::fprintf(stderr, "rebound-sim video: video %d never ended\n", i + 1);
      return 1;
    }
  }
  runner.Shutdown();
  GameReport::SetPrinter({});

  Json summary = Json::object();
  summary["videos"] = watch;
  summary["completed"] = completed;
  summary["notices"] = notices;
  std::printf("%s\n", DumpJson(summary).c_str());
  return 0;
}

}  // namespace rb::sim
