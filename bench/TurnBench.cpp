// One whole turn of a 100-ball volley on a fixed level, headless: from the release to the gun
// armed again after the board change. Reported per turn: CPU time, ball legs and casts, frames,
// and how many seconds of game time run per second of CPU time. Beside it, one frame of the same
// scene with nothing in flight: the frame loop's own share of every frame of a turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "board/LoadResource.h"
#include "game/PlayLinks.h"
#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Time.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"

namespace {

// The level is started from code: the scene must not open a new player's first level by itself.
struct NoFirstLaunch final : rb::IStartPopup {
  void ShowStartPopup() override {}
};
NoFirstLaunch noFirstLaunch;

// A level with breakers and pickups (once the shipped level 11), kept here so that the figures
// stay comparable whatever the shipped levels become.
constexpr const char* kLevelIds =
    "0,0,0,0,0,0,0,0,24,21,23,0,0,0,0,0,8,23,0,1,0,0,0,0,0,22,22,0,22,1,1,23,1,1,1,1,0,1,8,0,"
    "25,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
constexpr const char* kLevelValues =
    "0,0,0,0,0,0,0,0,7,1,6,0,0,0,0,0,7,5,0,10,0,0,0,0,0,6,9,0,5,10,7,10,6,9,7,5,0,10,7,0,7,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "0,0,0,0,0,0,0,0,0,0,0,0,0";
constexpr int kLevelBalls = 24;
constexpr int kVolley = 100;
constexpr float kFrame = 1.f / 60;
const rb::Vector2 kAim{1.f, 0.3f};

struct Turn {
  rb::SlotScope firstLaunch = rb::PlayLinks::startPopup.Scoped(&noFirstLaunch);
  std::unique_ptr<rb::HeadlessRunner> runner;
  std::unique_ptr<rb::LevelSession> session;

  bool Prepare() {
    session.reset();
    auto level = std::make_shared<rb::LoadResource>();
    level->dataID = {kLevelIds};
    level->dataValue = {kLevelValues};
    level->dataBallCount = {kLevelBalls};
    rb::LoadResource::SetInstance(level);
    rb::HeadlessConfig config;
    config.seed = 42;
    config.frameDelta = kFrame;
    config.bootScene = rb::GameSceneIndex::Main;
    runner = std::make_unique<rb::HeadlessRunner>(config, rb::RegisterGameScenes);
    if (!runner->Boot()) return false;
    session = std::make_unique<rb::LevelSession>();
    if (!session->Start(0)) return false;
    rb::Gun* gun = session->gun();
    gun->TurnOffHand();
    gun->SetBonusBall(kVolley - gun->BallCount());
    gun->ReloadShootCount();
    gun->GenerateBall();
    runner->Step();
    return gun->BallCount() == kVolley;
  }
};

void BM_Turn100Balls(benchmark::State& state) {
  rb::Debug::SetConsoleOutput(false);
  Turn turn;
  uint64_t legs = 0, casts = 0, frames = 0;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!turn.Prepare()) {
      state.SkipWithError("the level did not start");
      break;
    }
    rb::Ball::ResetCounters();
    const double startTime = rb::Time::time();
    const uint64_t startFrame = turn.runner->Frame();
    state.ResumeTiming();

    if (!turn.session->Fire(kAim) ||
        !turn.session->RunTurn([&] { turn.runner->Step(); }, 60 * 600)) {
      state.SkipWithError("the turn did not end");
      break;
    }

    state.PauseTiming();
    legs += rb::Ball::LegCount();
    casts += rb::Ball::CastCount();
    frames += turn.runner->Frame() - startFrame;
    gameSeconds += rb::Time::time() - startTime;
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["legs"] = benchmark::Counter(static_cast<double>(legs) / n);
  state.counters["casts"] = benchmark::Counter(static_cast<double>(casts) / n);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / n);
  state.counters["game_s"] = benchmark::Counter(gameSeconds / n);
  // Game seconds over the CPU seconds the timed part took.
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  turn.session.reset();
  turn.runner.reset();
}
BENCHMARK(BM_Turn100Balls)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_IdleFrame(benchmark::State& state) {
  rb::Debug::SetConsoleOutput(false);
  Turn turn;
  if (!turn.Prepare()) {
    state.SkipWithError("the level did not start");
    return;
  }
  for (auto _ : state) turn.runner->Step();
}
BENCHMARK(BM_IdleFrame);

}  // namespace

BENCHMARK_MAIN();
