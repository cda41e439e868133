// What a screen built from its layout file costs: reading and building the settings popup from
// data/ui/, against copying the built template (what the HUD does for its working copy), and
// one frame of the interface with the popup open against one frame without it, in one run.
#include <benchmark/benchmark.h>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "scenes/InterfaceScene.h"
#include "ui/layout/LayoutBuilder.h"

namespace {

using namespace rb;

void Prepare() {
  World::Reset();
  Screen::SetResolution(Screen::kReferenceWidth, Screen::kReferenceHeight);
  RegisterInterfaceComponents();
}

void BM_BuildSettingPopupFromLayout(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    LayoutBuilder::Result r = LayoutBuilder::Build("SettingPopup", nullptr);
    benchmark::DoNotOptimize(r.root);
    Object::DestroyImmediate(r.root);
  }
}
BENCHMARK(BM_BuildSettingPopupFromLayout);

void BM_CopySettingPopupTemplate(benchmark::State& state) {
  Prepare();
  GameObject* built = LayoutBuilder::Build("SettingPopup", nullptr).root;
  for (auto _ : state) {
    GameObject* copy = GameObject::Instantiate(built);
    benchmark::DoNotOptimize(copy);
    Object::DestroyImmediate(copy);
  }
}
BENCHMARK(BM_CopySettingPopupTemplate);

void BM_FrameWithSettingsOpen(benchmark::State& state) {
  Prepare();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* popup = LayoutBuilder::Build("SettingPopup", nullptr).root;
  popup->SetActive(state.range(0) != 0);
  for (auto _ : state) World::Step(1.f / 60);
}
BENCHMARK(BM_FrameWithSettingsOpen)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
