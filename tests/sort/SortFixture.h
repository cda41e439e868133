// The sort scene booted headless with level texts of the test's own: levels 0 to 2 as the
// shipped first levels, and the test's levels from 3 on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "platform/HeadlessRunner.h"
#include "platform/SceneManager.h"
#include "scenes/GameScenes.h"
#include "sort/BrickSortLoader.h"
#include "sort/BrickSortModeData.h"
#include "sort/Piece.h"
#include "sort/SortController.h"
#include "sort/TubeGroup.h"

namespace rb::test {

// [1 2 2 2] [1 1 1] [2] [] [3 3 3 3]: a 1 on the 1s completes them, a 2 on the 2s after it.
inline const std::string kTwoMoves = "1,2,2,2,1,1,1,,2,,,,,,,,3,3,3,3";

class SortFixture : public ::testing::Test {
 protected:
  // Boots the game with `levels` from level 3 on and enters the sort mode as the mode list does
  // (at the highest unlocked level); `store` keeps what a previous run saved.
  void Boot(std::vector<std::string> levels, PreferenceStore* store = nullptr,
            AdsMode ads = AdsMode::Ready) {
    HeadlessConfig config;
    config.bootScene = GameSceneIndex::Logo;  // the player's documents load there
    config.store = store;
    config.adsMode = ads;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner->Boot());
    runner->Step();
    auto loader = std::make_shared<BrickSortLoader>();
    loader->maxLevel = 499;
    loader->SetSource("test levels");
    loader->MapText = {"0,,,,0,0,0", "1,0,0,0,0,,,,1,1,1", "1,0,1,0,,,,,0,1,0,1"};
    for (auto& text : levels) loader->MapText.push_back(std::move(text));
    loader->MapText.emplace_back();  // never loaded
    SortController::Data().gameLoader = loader;
    SortController::Data().SetCurrentLevel();
    SceneManager::LoadScene(GameSceneIndex::Sort);
    runner->Step();
    controller = SortController::Instance();
    ASSERT_NE(controller, nullptr);
    // The panel sets the mode's level up when it starts, a frame after the scene.
    ASSERT_TRUE(runner->RunUntil([&] { return controller->BoardLevel() >= 0; }, 5));
  }
  void TearDown() override { runner.reset(); }

  // Lets the running movement land.
  void Settle() {
    runner->RunUntil([&] { return !controller->MovingTween().IsActive(); }, 600);
  }
  void Play(int level) {
    controller->LoadLevel(level);
    ASSERT_TRUE(controller->IsLevelLoaded()) << level;
  }
  SortTubeLists Tubes() const { return controller->Snapshot(); }
  int HeldId() const {
    const Piece* held = controller->ItemChoose();
    return held ? held->Id() : -1;
  }

  std::unique_ptr<HeadlessRunner> runner;
  SortController* controller = nullptr;
};

}  // namespace rb::test
