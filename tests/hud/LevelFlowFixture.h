// A booted main scene with the level flow on top, playing small levels written in the test: the
// popups, the combat panel and the powerup bar are the game's own, driven by their buttons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/LoadResource.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/Slot.h"
#include "game/IngameData.h"
#include "hud/CombatPanel.h"
#include "hud/LevelFlowLinks.h"
#include "hud/StartLevelPopup.h"
#include "platform/HeadlessRunner.h"
#include "player/ConstantItemID.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "player/TutorialSystemData.h"
#include "powerups/PowerupData.h"
#include "powerups/PowerupGroup.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"
#include "shooting/Gun.h"
#include "ui/PopupHUD.h"

namespace rb::test {

using Row = std::array<int, 9>;

// One level: rows top first (the three empty rows every level ends with are added); values
// empty: life `life` on every brick.
struct FlowLevel {
  std::vector<Row> ids;
  std::vector<Row> values;
  int balls = 3;
  int life = 1;
};

inline std::shared_ptr<LoadResource> MakeFlowLevels(const std::vector<FlowLevel>& levels) {
  auto join = [](const std::vector<Row>& rows) {
    std::string out;
    auto add = [&out](int v) { out += (out.empty() ? "" : ",") + std::to_string(v); };
    for (const Row& row : rows)
      for (int v : row) add(v);
    for (int i = 0; i < 9 * LoadResource::kEmptyBottomRows; ++i) add(0);
    return out;
  };
  auto data = std::make_shared<LoadResource>();
  for (const FlowLevel& level : levels) {
    std::vector<Row> values = level.values;
    if (values.empty())
      for (const Row& row : level.ids) {
        Row v{};
        for (size_t c = 0; c < 9; ++c) v[c] = row[c] ? level.life : 0;
        values.push_back(v);
      }
    data->dataID.push_back(join(level.ids));
    data->dataValue.push_back(join(values));
    data->dataBallCount.push_back(level.balls);
  }
  return data;
}

class LevelFlowFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  static constexpr int kTurnFrames = 60 * 120;

  void TearDown() override {
    if (EventDispatcher::HasInstance())
      EventDispatcher::Instance().RemoveListener<EventKey::QuestUpdateValue>(this, 1);
    session.reset();
    runner.reset();
    LoadResource::ResetInstance();
    IngameData::currentGameMode = GameMode::Normal;
  }

  // Boots the main scene on `levels` (a memory store: a new player until the test says more).
  void Boot(const std::vector<FlowLevel>& levels, uint64_t seed = 7) {
    LoadResource::SetInstance(MakeFlowLevels(levels));
    HeadlessConfig config;
    config.seed = seed;
    config.frameDelta = kFrame;
    config.bootScene = GameSceneIndex::Main;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner->Boot());
    EventDispatcher::Instance().AddListener<EventKey::QuestUpdateValue>(
        this, 1,
        std::function<void(EventKey::QuestUpdateValue)>(
            [this](EventKey::QuestUpdateValue e) { quests[e.questType] += e.amount; }));
    session = std::make_unique<LevelSession>();
    Step();
  }
  void Step(int frames = 1) { runner->Step(frames); }
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  PlayerInfo& Profile() { return ResourceManager::instance()->PlayerInfo(); }
  Inventory& Items() { return ResourceManager::instance()->Inventory(); }
  int Amount(int id) { return Items().GetItem(id).a; }
  void SetAmount(int id, int amount) { Items().Add(id, amount - Amount(id)); }
  TutorialSystemData& Tutorial() { return *GameResource::Instance()->Tutorial(); }
  PowerupData& Powerups() { return *GameResource::Instance()->Powerup(); }
  // Every first-use tutorial done, so the bar shows its counts and prices.
  void FinishTutorials() {
    TutorialSystemData& t = Tutorial();
    t.SetFinishPowerupBomb(true);
    t.SetFinishPowerupRemoveBottom(true);
    t.SetFinishPowerupMoreBall(true);
    t.SetFinishPowerupShield(true);
    t.SetFinishPowerupUndo(true);
    t.SetFinishBooster(true);
  }

  CombatPanel* Panel() { return CombatPanel::Instance(); }
  PowerupGroup* Bar() { return Panel() ? Panel()->powerup.get() : nullptr; }
  template <class F>
  F* Open() {
    return PopupHUD::Instance()->GetActiveFrame<F>();
  }

  // The level list's choice of `level`, then play on its start popup (unless it started at
  // once, as the first level of a new player does).
  void StartLevel(int level, int unlocked) {
    Profile().levelUnlock = unlocked;
    LevelFlowLinks::SelectLevel(level);
    Step();
    if (auto* popup = Open<StartLevelPopup>()) popup->PlayGame();
    Step();
    if (Gun* gun = session->gun()) gun->TurnOffHand();
  }
  void PlayTurn(Vector2 direction) {
    ASSERT_TRUE(session->Fire(direction)) << "the gun did not fire";
    ASSERT_TRUE(session->RunTurn([this] { Step(); }, kTurnFrames)) << "the turn never ended";
  }
  // A press of a button as the pointer gives it.
  static void Press(ButtonBase* button) {
    ASSERT_NE(button, nullptr);
    button->Click();
  }

  // The screens other layers will add (the feature introductions) are not in this build.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  std::unique_ptr<HeadlessRunner> runner;
  std::unique_ptr<LevelSession> session;
  std::map<TypeMission, int> quests;  // the progress the missions and the pass were told of
};

// Rows of a level.
inline constexpr Row kEmptyRow{};
inline Row Bricks(std::initializer_list<int> columns, int id = 1) {
  Row row{};
  for (int c : columns) row[c] = id;
  return row;
}

}  // namespace rb::test
