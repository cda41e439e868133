// One frame of the home screen's game logic while the level list of every level scrolls, against
// one frame of the home tab at rest, in one run: the grid recycles its cells (and rebinds their
// levels, locks and stars) as rows leave and enter the view. Arg: rows the list moves a frame (a
// slow drag, a fast fling). The budget is 2 ms of logic a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/HeadlessRunner.h"
#include "platform/World.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/GameScenes.h"
#include "ui/HomeHUD.h"
#include "ui/LevelFrameRecycle.h"

namespace {

using namespace rb;

std::unique_ptr<HeadlessRunner> Boot(int tab) {
  HeadlessConfig config;
  config.bootScene = GameSceneIndex::Main;
  auto runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
  runner->Boot();
  runner->Step(90);
  HomeHUD::Instance()->SelectFrameBarByIndex(tab);
  runner->Step(90);  // the slide ends
  return runner;
}

void BM_HomeFrameAtRest(benchmark::State& state) {
  auto runner = Boot(2);
  for (auto _ : state) World::Step(1.f / 60);
}
BENCHMARK(BM_HomeFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_LevelListScrolling(benchmark::State& state) {
  auto runner = Boot(3);
  auto* frame = HomeHUD::Instance()->GetFrameOnTop<LevelFrameRecycle>();
  ScrollViewRecycle& grid = *frame->scrollRecycle;
  RectTransform& content = *grid.content;
  const float step = grid.sizeCell.y * static_cast<float>(state.range(0));
  const float end = content.rect().height - grid.viewport->rect().height;
  float y = 0, dir = 1;
  int bound = 0;
  grid.list->onBindCell = [inner = grid.list->onBindCell, &bound](GameObject* cell, int entry) {
    ++bound;
    inner(cell, entry);
  };
  for (auto _ : state) {
    // From the bottom of the list to its top and back, as a long drag would take it.
    y += dir * step;
    if (y > end || y < 0) {
      dir = -dir;
      y = std::clamp(y, 0.f, end);
    }
    content.anchoredPosition.y = y;  // 0 shows the top row, `end` the bottom one
    World::Step(1.f / 60);
  }
  state.counters["cells"] = grid.list->CellObjectCount();
  state.counters["bindsPerFrame"] = benchmark::Counter(bound, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelListScrolling)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
