// What the sort screens cost a frame, in one run: the sort scene on a twelve-tube level with the
// panel alone (the baseline), with the level list open and at rest, and with the level list
// scrolling a row every frame (each frame rebinds the five levels of the row that comes in);
// and opening the level list (scrolling to the level's row and binding the rows in view).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/HeadlessRunner.h"
#include "platform/SceneManager.h"
#include "scenes/GameScenes.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"
#include "sort/SortIngameHUD.h"
#include "sort/SortLevelPopup.h"

namespace {

using namespace rb;

constexpr int kLevel = 300;  // twelve tubes in two lines

class SortScene {
 public:
  SortScene() {
    HeadlessConfig config;
    config.bootScene = GameSceneIndex::Sort;
    runner_ = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    runner_->Boot();
    runner_->Step(2);  // the panel starts
    SortController::Data().ul = SortController::Data().lv = kLevel;
    SortController::Instance()->LoadLevel(kLevel);
    runner_->Step(30);
  }
  SortLevelPopup* OpenList() {
    auto* list = SortIngameHUD::Instance()->Show<SortLevelPopup>();
    runner_->Step(30);  // at rest
    return list;
  }
  void Step() { runner_->Step(); }

 private:
  std::unique_ptr<HeadlessRunner> runner_;
};

void BM_SortFrame_Panel(benchmark::State& state) {
  SortScene scene;
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_SortFrame_Panel);

void BM_SortFrame_LevelListOpen(benchmark::State& state) {
  SortScene scene;
  scene.OpenList();
  for (auto _ : state) scene.Step();
}
BENCHMARK(BM_SortFrame_LevelListOpen);

void BM_SortFrame_LevelListScrolling(benchmark::State& state) {
  SortScene scene;
  SortLevelPopup* list = scene.OpenList();
  RectTransform* content = list->scroller->content.get();
  const float row = list->RowSize();
  const float end = row * (SortLevelPopup::kRows - 12);
  float y = 0;
  for (auto _ : state) {
    y = y + row > end ? 0 : y + row;
    content->anchoredPosition.y = y;
    scene.Step();
  }
}
BENCHMARK(BM_SortFrame_LevelListScrolling);

void BM_SortLevelList_LoadData(benchmark::State& state) {
  SortScene scene;
  SortLevelPopup* list = scene.OpenList();
  for (auto _ : state) list->LoadData();
}
BENCHMARK(BM_SortLevelList_LoadData);

}  // namespace

BENCHMARK_MAIN();
