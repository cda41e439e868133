// Random first volleys over every level of the level data: each level started afresh, one
// seeded random aim fired, the turn played out under a bound of game time. It measures how many
// first volleys run per CPU second and looks for volleys that never end: none may. Each such
// volley is printed as the `rebound-sim play` command that replays it.
//
//   VolleyScanBench [--volleys=N] [--scan-seed=S] [benchmark flags]   (3,000 volleys, seed 1)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/LoadResource.h"
#include "game/PlayLinks.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"

namespace {

// The level is started from code: the scene must not open a new player's first level by itself.
struct NoFirstLaunch final : rb::IStartPopup {
  void ShowStartPopup() override {}
};
NoFirstLaunch noFirstLaunch;

// Far beyond any volley the levels hold (a 100-ball turn lasts about ten game seconds).
constexpr double kBoundSeconds = 600;
constexpr int kFramesPerStep = 30;

int volleyCount = 3000;
uint64_t scanSeed = 1;

struct Stuck {
  int level;
  std::string aim;
};

// One fired first volley: whether it ended within the bound and how long it took.
struct Volley {
  bool fired = false;
  bool ended = false;
  double gameSeconds = 0;
};

// The level started as `rebound-sim play` starts it (seed 0, the same fixed clock), so a
// printed command replays the volley exactly.
Volley PlayFirstVolley(int level, rb::Vector2 aim) {
  rb::HeadlessConfig config;
  rb::Ticks::Parse("2026-01-01T12:00:00", config.nowTicks);
  config.bootScene = rb::GameSceneIndex::Main;
  rb::SlotScope firstLaunch = rb::PlayLinks::startPopup.Scoped(&noFirstLaunch);
  rb::HeadlessRunner runner(config, rb::RegisterGameScenes);
  Volley volley;
  if (!runner.Boot()) return volley;
  rb::LevelSession session;
  if (!session.Start(level)) return volley;
  const double start = rb::Time::time();
  volley.fired = session.Fire(aim);
  if (!volley.fired) return volley;
  while (!session.TurnOver() && rb::Time::time() - start < kBoundSeconds)
    runner.Step(kFramesPerStep);
  volley.ended = session.TurnOver();
  volley.gameSeconds = rb::Time::time() - start;
  return volley;
}

void BM_FirstVolleyScan(benchmark::State& state) {
  rb::Debug::SetConsoleOutput(false);
  const rb::LoadResource* levels = rb::LoadResource::Instance();
  const int levelCount = levels ? levels->LevelMax() : 0;
  if (levelCount == 0) {
    state.SkipWithError("no level data");
    return;
  }
  std::vector<Stuck> stuck;
  int fired = 0;
  double longest = 0, gameSeconds = 0;
  for (auto _ : state) {
    std::mt19937_64 rng(scanSeed);
    while (fired < volleyCount) {
      const int level = static_cast<int>(rng() % static_cast<uint64_t>(levelCount));
      // An angle strictly between 0 and 180 degrees, printed to four places as a player's
      // command would give it, and read back from that text so the command replays it.
      const double angle = (static_cast<double>(rng() >> 11) + 0.5) / 9007199254740992.0 * 180.0;
      char text[64];
      std::snprintf(text, sizeof text, "%.4f,%.4f", std::cos(angle * M_PI / 180),
                    std::sin(angle * M_PI / 180));
      const rb::Vector2 aim{std::strtof(text, nullptr),
                            std::strtof(std::strchr(text, ',') + 1, nullptr)};
      const Volley volley = PlayFirstVolley(level, aim);
      if (!volley.fired) continue;
      ++fired;
      gameSeconds += volley.gameSeconds;
      if (volley.ended) {
        longest = std::max(longest, volley.gameSeconds);
      } else {
        stuck.push_back({level, text});
      }
    }
  }
  state.counters["volleys"] = fired;
  state.counters["endless"] = static_cast<double>(stuck.size());
  state.counters["longest_game_s"] = longest;
  state.counters["volleys_per_cpu_s"] = benchmark::Counter(fired, benchmark::Counter::kIsRate);
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  for (const Stuck& s : stuck)
    std::printf("never ends: rebound-sim play --level %d --aim %s\n", s.level, s.aim.c_str());
  std::printf(
      "scan: %d first volleys over %d levels (seed %llu): %zu never end; the longest "
      "of the others took %.1f game seconds\n",
      fired, levelCount, static_cast<unsigned long long>(scanSeed), stuck.size(), longest);
  if (!stuck.empty()) state.SkipWithError("some volleys never end");
}
BENCHMARK(BM_FirstVolleyScan)->Unit(benchmark::kSecond)->Iterations(1);

// Takes --volleys=N and --scan-seed=S off the command line before the benchmark flags.
void TakeScanFlags(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--volleys=", 10) == 0) {
      volleyCount = std::max(1, std::atoi(argv[i] + 10));
    } else if (std::strncmp(argv[i], "--scan-seed=", 12) == 0) {
      scanSeed = std::strtoull(argv[i] + 12, nullptr, 10);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  TakeScanFlags(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
