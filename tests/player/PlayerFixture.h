// A small headless game for player-data tests: an empty world, a memory store, a clock that
// stands at a fixed local time, the shipped catalogue, and a ResourceManager on demand.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/LogCapture.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "player/GameResource.h"
#include "player/ItemDatabase.h"
#include "player/ResourceManager.h"
#include "scenes/PlayerDocuments.h"

namespace rb::test {

// 2026-12-23 10:00:00 local; far above 2^53, so a trip through a double would show.
inline int64_t FixedNow() {
  return Ticks::FromDateTime({2026, 12, 23, 10, 0, 0});
}

// Records every InventoryChanged while alive.
class InventoryEvents {
 public:
  InventoryEvents() {
    EventDispatcher::Instance().AddListener<EventKey::InventoryChanged>(this, &InventoryEvents::On);
  }
  ~InventoryEvents() {
    EventDispatcher::Instance().RemoveListener<EventKey::InventoryChanged>(this,
                                                                           &InventoryEvents::On);
  }
  void On(EventKey::InventoryChanged e) { seen.emplace_back(e.id, e.amount); }
  std::vector<std::pair<int, int>> seen;
};

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    RegisterPlayerDocuments();  // as the start-up scene does
    clock.Set(FixedNow());
    Services::SetStore(&store);
    Services::SetClock(&clock);
  }

  void TearDown() override {
    Reset();
    Services::SetStore(nullptr);
    Services::SetClock(nullptr);
  }

  // Drops the world and every run-wide object, as a new start of the game would.
  void Reset() {
    resources_ = nullptr;
    World::Reset();
    Time::SetTimeScale(1);
    EventDispatcher::Dispose();
    ItemDatabase::Release();
    GameResource::SetInstance(nullptr);
  }

  // The run's owner of player data, as the start-up scene makes it.
  ResourceManager* Resources() {
    if (!resources_) resources_ = GameObject::Create("Resources")->AddComponent<ResourceManager>();
    return resources_;
  }

  MemoryStore store;
  FixedClock clock;
  LogCapture logs;

 private:
  ResourceManager* resources_ = nullptr;
};

}  // namespace rb::test
