// A headless game for progression tests: the start-up scene booted on a store that outlives it,
// at a local time the test sets, so a test can play, quit and start again on another day.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/LogCapture.h"
#include "platform/Clock.h"
#include "platform/HeadlessRunner.h"
#include "platform/MemoryStore.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "player/DataTurnPlayGame.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/ItemDatabase.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "scenes/GameScenes.h"
#include "support/ScreenClicks.h"
#include "ui/FrameReport.h"

namespace rb::test {

// "YYYY-MM-DDTHH:MM:SS" local time as ticks.
inline int64_t At(const std::string& when) {
  int64_t ticks = 0;
  EXPECT_TRUE(Ticks::Parse(when, ticks)) << when;
  return ticks;
}

// Records every NotifyEvent while alive.
class NotifyEvents {
 public:
  NotifyEvents() {
    EventDispatcher::Instance().AddListener<EventKey::NotifyEvent>(this, &NotifyEvents::On);
  }
  ~NotifyEvents() {
    EventDispatcher::Instance().RemoveListener<EventKey::NotifyEvent>(this, &NotifyEvents::On);
  }
  void On(EventKey::NotifyEvent e) { seen.push_back(e.notifyType); }
  int Count(NotifyType type) const {
    int n = 0;
    for (NotifyType t : seen) n += t == type;
    return n;
  }
  std::vector<NotifyType> seen;
};

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRunWide(); }
  void TearDown() override {
    runner_.reset();
    ResetRunWide();
  }

  // A start of the game at `when`: the documents load and the start-up refreshes run.
  void Start(int64_t when, int scene = GameSceneIndex::Logo) {
    HeadlessConfig config;
    config.store = &store;
    config.nowTicks = when;
    config.bootScene = scene;
    runner_ = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner_->Boot());
    runner_->Step();
  }
  void Start(const std::string& when, int scene = GameSceneIndex::Logo) { Start(At(when), scene); }
  // The player quits (the game saves) and the process ends.
  void Quit() {
    if (!runner_) return;
    runner_->Shutdown();
    runner_.reset();
    ResetRunWide();
  }
  void Restart(const std::string& when) {
    Quit();
    Start(when);
  }

  HeadlessRunner& Runner() { return *runner_; }
  // Steps `seconds` of game time (the popups' transitions run in real time, which the headless
  // runner steps alike).
  void Wait(float seconds) { runner_->Step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Clicks the visible button named `name`, as a script's "FRAME click NAME" does; false when
  // none is visible.
  bool Click(const std::string& name) { return test::ClickButton(*runner_, name); }
  // The clock moves on while the game runs.
  void SetNow(const std::string& when) { runner_->clock().Set(At(when)); }
  ResourceManager& Resources() { return *ResourceManager::instance(); }
  PlayerInfo& Info() { return Resources().PlayerInfo(); }
  Inventory& Items() { return Resources().Inventory(); }
  int Held(int id) { return Items().GetItem(id).Amount(); }
  void Dispatch(TypeMission type, int amount) {
    EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{type, amount});
  }

  MemoryStore store;
  LogCapture logs;

 private:
  // What a new process starts without.
  static void ResetRunWide() {
    World::Reset();
    EventDispatcher::Dispose();
    ItemDatabase::Release();
    GameResource::SetInstance(nullptr);
    DataTurnPlayGame::SetActionRunner(nullptr);
  }

  std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace rb::test
