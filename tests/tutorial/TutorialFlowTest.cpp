// The tutorials in the game's own scene: a level's introduction before its start steps, the
// bomb step on the real powerup bar, the booster introduction on the start popup, and what a
// restart remembers (in the scene, and through `rebound-sim play` on a store).
#include <gtest/gtest.h>

#include "hud/LevelFlowFixture.h"
#include "platform/MemoryStore.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "player/ConstantItemID.h"
#include "powerups/BoosterGroup.h"
#include "sqlite/SqliteStore.h"
#include "support/SimRun.h"
#include "support/TempDir.h"
#include "tutorial/FeatureIntroductionPopup.h"
#include "tutorial/TutorialUI.h"
#include "ui/IngameHUD.h"

namespace rb::test {
namespace {

// Sturdy bricks: neither a volley nor a bomb ends these levels.
const FlowLevel kSturdy{{Bricks({0, 2, 4, 6, 8}), Bricks({1, 3, 5, 7})}, {}, 3, 40};

class TutorialFlowTest : public LevelFlowFixture {
 protected:
  // Boots on the test's store, so a restart finds what the last run saved.
  void BootOnStore(int levels) {
    LoadResource::SetInstance(MakeFlowLevels(std::vector<FlowLevel>(levels, kSturdy)));
    HeadlessConfig config;
    config.seed = 7;
    config.frameDelta = kFrame;
    config.bootScene = GameSceneIndex::Main;
    config.store = &store;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner->Boot());
    session = std::make_unique<LevelSession>();
    Step();
  }
  // The player quits (the game saves) and starts the game again.
  void Restart(int levels) {
    session.reset();
    runner->Shutdown();
    runner.reset();
    World::Reset();
    GameResource::SetInstance(nullptr);
    BootOnStore(levels);
  }
  void OpenLevel(int level) {
    Profile().levelUnlock = std::max(Profile().levelUnlock, level);
    LevelFlowLinks::SelectLevel(level);
    Step();
  }
  static FeatureIntroductionPopup* Introduction() {
    return IngameHUD::Instance()->GetActiveFrame<FeatureIntroductionPopup>();
  }
  static TutorialUI& Overlay() { return *TutorialUI::Instance(); }
  static std::string Running() {
    const TutorialUI& ui = Overlay();
    return ui.IsShowing() && ui.currentInfor ? ui.currentInfor->Key : "";
  }

  MemoryStore store;
};

TEST_F(TutorialFlowTest, TheBombStepWaitsForTheIntroductionUsesABombGivesTwoAndIsNotShownAgain) {
  BootOnStore(3);
  SetAmount(PowerupItemID::Bomb, 1);
  OpenLevel(1);  // the bomb's first level, which also introduces the extra ball
  Open<StartLevelPopup>()->PlayGame();
  Wait(1);
  FeatureIntroductionPopup* intro = Introduction();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->mainIcon->sprite, "intro_extra_ball");
  EXPECT_EQ(Running(), "") << "the level's start steps wait for the introduction";

  intro->confirmButton->Click();
  Wait(1);
  EXPECT_EQ(Introduction(), nullptr);
  ASSERT_EQ(Running(), "ActivePowerupBomb");
  ButtonBase* bomb = Bar()->BombButton();
  const Canvas* lifted = bomb->GetComponent<Canvas>();
  ASSERT_NE(lifted, nullptr) << "the bomb button is not lifted above the overlay";
  EXPECT_TRUE(lifted->overrideSorting);
  EXPECT_GT(lifted->sortingOrder, Overlay().tutoCanvas->sortingOrder);
  EXPECT_TRUE(Overlay().btnScreen->gameObject()->activeInHierarchy());

  Press(bomb);  // the bomb goes off with the one held, then the step gives two
  EXPECT_EQ(Amount(PowerupItemID::Bomb), 2);
  EXPECT_TRUE(Tutorial().FinishPowerupBomb());
  EXPECT_EQ(Running(), "");
  EXPECT_EQ(bomb->GetComponent<Canvas>(), nullptr) << "the lift is undone";
  EXPECT_FALSE(Overlay().btnScreen->gameObject()->activeInHierarchy());

  Restart(3);
  OpenLevel(1);
  Open<StartLevelPopup>()->PlayGame();
  Wait(1);
  ASSERT_NE(Introduction(), nullptr) << "an introduction shows at every start of its level";
  Introduction()->confirmButton->Click();
  Wait(1);
  EXPECT_EQ(Running(), "");
  EXPECT_EQ(Amount(PowerupItemID::Bomb), 2);
}

TEST_F(TutorialFlowTest, TheBoosterIntroductionOnLevelThirtySevenIsTappedAwayOnceAndRemembered) {
  BootOnStore(40);
  FinishTutorials();
  Tutorial().SetFinishBooster(false);
  OpenLevel(36);
  StartLevelPopup* popup = Open<StartLevelPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(Running(), "ActiveBooster");
  EXPECT_TRUE(popup->boosterDisplay->activeSelf());
  EXPECT_FALSE(popup->boosterGroup->gameObject()->activeSelf());
  EXPECT_FALSE(Overlay().pointer->TutorialGroup()->activeSelf()) << "no pointer: text only";

  EXPECT_FALSE(Tutorial().FinishBooster());
  Overlay().btnScreen->Click();  // its only step: one tap anywhere ends it
  EXPECT_TRUE(Tutorial().FinishBooster());
  EXPECT_EQ(Amount(BoosterItemID::Thunder), 1);
  EXPECT_EQ(Amount(BoosterItemID::Missile), 1);
  EXPECT_EQ(Amount(BoosterItemID::Laser), 1);
  EXPECT_TRUE(popup->boosterGroup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->boosterDisplay->activeSelf());

  Restart(40);
  OpenLevel(36);
  EXPECT_EQ(Running(), "");
  EXPECT_TRUE(Open<StartLevelPopup>()->boosterGroup->gameObject()->activeSelf());
  EXPECT_EQ(Amount(BoosterItemID::Thunder), 1);
}

// A scripted play meets the introduction and the bomb step and never waits on them; the step is
// reported, and the next run on the same store does not see it again.
TEST(TutorialPlayCommandTest, ThePlayConfirmsTheIntroductionTapsTheStepAndTheStoreKeepsIt) {
  TempDir dir;
  const std::string path = dir.File("player.db");
  {
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    ASSERT_TRUE(store) << error;
    store->SetString("playInfo", R"({"levelUnlock":1,"cLevel":1})");
    ASSERT_TRUE(store->Flush());
  }
  auto lines = [](const SimRun& run, const char* key) {
    std::vector<Json> out;
    for (const Json& line : run.lines)
      if (line.value("event", "") == key || line.contains(key)) out.push_back(line);
    return out;
  };
  const std::string play = "play --level 1 --seed 3 --aim 0.1,1 --store " + path;

  SimRun first = RunSim(play, dir.path().string());
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<Json> steps = lines(first, "tutorial");
  ASSERT_EQ(steps.size(), 1u) << first.out;
  EXPECT_EQ(steps[0]["tutorial"], "ActivePowerupBomb");
  EXPECT_EQ(steps[0]["done"], true);
  size_t stepAt = 0, turnAt = 0;
  for (size_t i = 0; i < first.lines.size(); ++i) {
    if (first.lines[i].contains("tutorial")) stepAt = i;
    if (first.lines[i].contains("turn") && !turnAt) turnAt = i;
  }
  EXPECT_LT(stepAt, turnAt) << "the step is done before the first volley";
  bool introduced = false;
  for (const Json& frame : lines(first, "frame"))
    introduced |= frame.value("name", "") == "FeatureIntroductionPopup";
  EXPECT_TRUE(introduced);
  {
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    ASSERT_TRUE(store) << error;
    EXPECT_NE(store->GetString("tutk", "").find(R"("fpb":true)"), std::string::npos);
  }

  SimRun second = RunSim(play, dir.path().string());
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(lines(second, "tutorial").empty()) << second.out;
}

// Level 10 of a player who has seen no tutorial: the four start steps come one after the other
// before the first volley, the undo's after it, and every volley still fires.
TEST(TutorialPlayCommandTest, EveryStepOfALevelIsSettledAndNoVolleyIsLost) {
  TempDir dir;
  const std::string path = dir.File("player.db");
  ASSERT_EQ(RunSim("progress --unlock 9 --store " + path, dir.path().string()).status, 0);
  SimRun run = RunSim("play --level 9 --seed 3 --aim 0.1,1 --aim -0.3,1 --store " + path,
                      dir.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> order;
  for (const Json& line : run.lines) {
    if (line.contains("tutorial")) order.push_back(line["tutorial"]);
    if (line.contains("turn")) {
      order.push_back("volley");
      EXPECT_FALSE(line.contains("fired")) << line.dump();
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"ActivePowerupBomb", "ActivePowerupRemoveBottom",
                                             "ActivePowerupMoreBall", "ActivePowerupShield",
                                             "volley", "ActivePowerupUndo", "volley"}));
}

}  // namespace
}  // namespace rb::test
