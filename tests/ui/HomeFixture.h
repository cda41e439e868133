// The main scene booted headless as a player meets it: the home screen on a memory store that a
// test may fill first (the player's documents as they would be saved), scripted clicks by button
// name, real-time waits, the report lines, and a stand-in for the level start that records what
// the home screen asked for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameReport.h"
#include "core/LogCapture.h"
#include "core/Slot.h"
#include "hud/StartLevelPopup.h"
#include "platform/HeadlessRunner.h"
#include "platform/MemoryStore.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "scenes/GameScenes.h"
#include "support/ScreenClicks.h"
#include "ui/FrameReport.h"
#include "ui/HomeHUD.h"
#include "ui/HomeLinks.h"
#include "ui/PopupHUD.h"

namespace rb::test {

class HomeFixture : public ::testing::Test {
 protected:
  // The level start popup on the popup layer, or null.
  static StartLevelPopup* StartPopup() {
    return dynamic_cast<StartLevelPopup*>(PopupHUD::Instance()->GetFrameOnTop());
  }
  // Boots `scene` with the documents `docs` (key, JSON text) already in the store.
  void Boot(const std::vector<std::pair<std::string, std::string>>& docs = {},
            AdsMode ads = AdsMode::Ready, int scene = GameSceneIndex::Main) {
    // A player who has won the first level, so the main scene opens at home (a new player goes
    // straight into level 1), unless the test gives its own profile.
    store.SetString("playInfo", "{\"levelUnlock\":1}");
    for (auto& [key, text] : docs) store.SetString(key, text);
    store.Flush();
    HeadlessConfig config;
    config.bootScene = scene;
    config.seed = 5;
    config.store = &store;
    config.adsMode = ads;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    GameReport::SetPrinter([this](const Json& e) { reports.push_back(e); });
    ASSERT_TRUE(runner->Boot());
    runner->Step();
  }
  void TearDown() override {
    GameReport::SetPrinter({});
    runner.reset();
  }

  HomeHUD* Home() const { return HomeHUD::HasInstance() ? HomeHUD::Instance() : nullptr; }
  PlayerInfo& Profile() const { return ResourceManager::instance()->PlayerInfo(); }
  Inventory& Items() const { return ResourceManager::instance()->Inventory(); }
  int Held(int id) const { return Items().GetItem(id).Amount(); }

  // Clicks the visible button named `name`, as a script's "click NAME" does.
  bool Click(const std::string& name) { return test::ClickButton(*runner, name); }
  void Wait(float seconds) { runner->Step(static_cast<int>(seconds * 60 + 0.5f)); }
  void PressBack() { test::PressBackKey(*runner); }
  // The start-of-visit screens over the home tab (gifts, member reward, offer), answered by
  // closing each.
  void CloseVisit() {
    Wait(0.3f);
    while (PopupHUD::Instance()->GetFrameOnTop()) {
      PopupHUD::Instance()->Hide();
      Wait(0.6f);
    }
  }
  // Selects tab `index` and waits for its slide to end.
  void OpenTab(int index) {
    Home()->SelectFrameBarByIndex(index);
    Wait(HomeHUD::kSlideTime + 0.1f);
  }
  std::vector<std::string> FrameLines() const {
    std::vector<std::string> out;
    for (auto& r : reports)
      if (r["event"] == "frame")
        out.push_back(r["name"].get<std::string>() +
                      (r["shown"].get<bool>() ? " shown" : " hidden"));
    return out;
  }
  // The notices shown so far.
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (auto& r : reports)
      if (r["event"] == "notice") out.push_back(r["text"]);
    return out;
  }

  // The home screen runs without the screens of the level flow.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  LogCapture logs;
  MemoryStore store;
  std::unique_ptr<HeadlessRunner> runner;
  std::vector<Json> reports;
};

}  // namespace rb::test
