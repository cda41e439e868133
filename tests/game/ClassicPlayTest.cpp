// Classic plays in the booted main scene: the generated board, one point per board change and
// none for bricks, the best score across plays, the loss, and stages that are refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BlockTarget.h"
#include "board/GameLoader.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/LogCapture.h"
#include "game/ClassicController.h"
#include "game/ClassicModeData.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayLinks.h"
#include "game/PlayerClassicInfo.h"
#include "game/RulesLinks.h"
#include "platform/HeadlessRunner.h"
#include "player/GameResource.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"
#include "shooting/Gun.h"
#include "support/NoFirstLaunch.h"

namespace rb {
namespace {

// One stage for every turn: `x` cells of life t a row, and an extra-ball pickup in every row.
std::shared_ptr<ClassicModeData> Stages(int x) {
  auto data = std::make_shared<ClassicModeData>();
  ClassicModeInfo stage;
  // The stage has to reach the last generated turn. A table that ends earlier is refused, as the
  // test with level 120 shows.
  stage.level = ClassicModeData::kRows;
  stage.normalBlock.blockIds = {1};
  // Every row draws this one entry: x cells of life t and no doubled ones.
  stage.normalBlock.normalBlockItemInfo = {{x, 0, 100}};
  // The last special category adds its cell on top of the ordinary ones, so Stages(4) makes rows
  // of five cells and Stages(8) fills all nine columns.
  stage.otherBlock = {{100, {21}}};
  data->classicModeInfos = {stage};
  return data;
}

// Stands in for the result popup and the notice line, and records events from the bus. The bus and
// both slots hold its address, so TearDown has to unhook it before the fixture goes.
struct Journal : IResultPopup, INoticeLine {
  std::vector<int> classicScores;
  int scoreEvents = 0, countedBreaks = 0, playModeQuests = 0;
  std::vector<bool> results;
  std::vector<std::string> notices;
  void OnClassicScore(EventKey::OnClassicModeScoreChanged e) { classicScores.push_back(e.Score); }
  void OnScore(EventKey::ScoreChangedParam) { ++scoreEvents; }
  void OnBreak(EventKey::OnSquareDisableParam e) { countedBreaks += e.Block->IsBlock(); }
  void OnQuest(EventKey::QuestUpdateValue e) {
    playModeQuests += e.questType == TypeMission::PlayMode;
  }
  void ShowResult(bool isWin) override { results.push_back(isWin); }
  void ShowNotice(const std::string& message) override { notices.push_back(message); }
};

class ClassicPlayTest : public ::testing::Test {
 protected:
  // The journal is hooked up before the boot, so whatever the scene raises while it wakes is
  // recorded too.
  void SetUp() override {
    auto& bus = EventDispatcher::Instance();
    bus.AddListener<EventKey::OnClassicModeScoreChanged>(&journal, &Journal::OnClassicScore);
    bus.AddListener<EventKey::ScoreChangedParam>(&journal, &Journal::OnScore);
    bus.AddListener<EventKey::OnSquareDisableParam>(&journal, &Journal::OnBreak);
    bus.AddListener<EventKey::QuestUpdateValue>(&journal, &Journal::OnQuest);
    resultSlot = RulesLinks::resultPopup.Scoped(&journal);
    noticeSlot = PlayLinks::notice.Scoped(&journal);
    IngameData::currentGameMode = GameMode::Normal;  // the scene opens in the level mode
    HeadlessConfig config;
    config.seed = 17;
    config.bootScene = GameSceneIndex::Main;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    // A failure here skips the test body but still runs TearDown, where resetting a null session
    // is harmless.
    ASSERT_TRUE(runner->Boot());
    session = std::make_unique<LevelSession>();
  }
  void TearDown() override {
    // Torn down in the reverse order of SetUp: the session goes before the scene it drives, and
    // the journal stays hooked up until both are gone.
    session.reset();
    runner.reset();
    auto& bus = EventDispatcher::Instance();
    // The bus is shared by the whole program. Each removal names the same object and method as its
    // AddListener, or a later test would dispatch into a destroyed journal.
    bus.RemoveListener<EventKey::OnClassicModeScoreChanged>(&journal, &Journal::OnClassicScore);
    bus.RemoveListener<EventKey::ScoreChangedParam>(&journal, &Journal::OnScore);
    bus.RemoveListener<EventKey::OnSquareDisableParam>(&journal, &Journal::OnBreak);
    bus.RemoveListener<EventKey::QuestUpdateValue>(&journal, &Journal::OnQuest);
    resultSlot.Reset();
    noticeSlot.Reset();
    IngameData::currentGameMode = GameMode::Normal;
    // Back to the shipped stages for the tests that follow.
    GameResource::Instance()->Set<ClassicModeData>(
        std::shared_ptr<ClassicModeData>(LoadDataAsset<ClassicModeData>(ClassicModeData::kAsset)));
  }

  // Call it before Start, which builds the board from the stages set at that moment.
  void UseStages(std::shared_ptr<ClassicModeData> data) {
    GameResource::Instance()->Set<ClassicModeData>(std::move(data));
  }
  // The assertion leaves only this helper. The calling test runs on after a failed start.
  void Start() {
    std::string error;
    ASSERT_TRUE(session->StartClassic(&error)) << error;
  }
  // One volley, a shallow shot towards the far side of the field.
  void PlayTurn() {
    // A gun right of the centre shoots left, and one at or left of it shoots right. With 0.4 up
    // for 1 across, the shot rises at about 22 degrees.
    const float side = session->gun()->transform().position().x > 0 ? -1.f : 1.f;
    ASSERT_TRUE(session->Fire({side, 0.4f}));
    // The limit of 7200 steps turns a volley that never settles into a failure instead of a hang.
    ASSERT_TRUE(session->RunTurn([this] { runner->Step(); }, 60 * 120)) << "the turn never ended";
  }
  int Best() const { return ResourceManager::instance()->ClassicInfo().MaxReachLevel(); }

  // Declared first and so destroyed last, after the slot scopes and the session.
  Journal journal;
  SlotScope resultSlot;
  SlotScope noticeSlot;
  SlotScope emptySlots_ = Slots::AllowEmpty();  // no screens above the rules here
  test::NoFirstLaunch noFirstLaunch_;           // the play is started from code
  std::unique_ptr<HeadlessRunner> runner;
  std::unique_ptr<LevelSession> session;
};

TEST_F(ClassicPlayTest, BoardOfGeneratedRowsStartsWithOneShownRowAndOneBall) {
  UseStages(Stages(4));
  Start();
  GameLoader* loader = session->loader();
  ASSERT_EQ(loader->LengthBlock(), ClassicModeData::kRows + ClassicModeData::kEmptyRows);
  EXPECT_EQ(session->gun()->BallCount(), 1);
  EXPECT_TRUE(session->gun()->CanShoot());
  EXPECT_EQ(journal.playModeQuests, 1);
  // Matrix row t holds the row of turn t; only row 1 is shown, at the top of the field.
  const BlockMatrix& board = loader->BlockTargets();
  int shown = 0;
  for (int row = 0; row < board.Rows(); ++row)
    for (int col = 0; col < board.Columns(); ++col)
      if (BlockTarget* b = CellAt(board, row, col)) {
        // No cell is doubled in these stages, so a brick's life equals its row number: 7 in row 7.
        // The pickup is exempt.
        EXPECT_TRUE(b->CurrentHP() == row || b->BlockType() == 21) << row;
        // Rows still waiting above the field cannot be hit, which is how they are told from the
        // shown one.
        if (!b->CanHitDam()) continue;
        ++shown;
        EXPECT_EQ(row, 1);
        EXPECT_FLOAT_EQ(b->transform().localPosition().y, 5);
      }
  EXPECT_EQ(shown, 5);  // four bricks and the pickup
}

TEST_F(ClassicPlayTest, ASceneThatWakesInTheClassicModeBeginsOneGameWithoutASwitch) {
  // The scene from SetUp woke in the level mode, so it is dropped and a second one booted with the
  // mode already set.
  session.reset();
  runner.reset();
  // Capturing starts before the boot, because a wrong-controller message could be logged while the
  // scene wakes.
  test::LogCapture logs;
  IngameData::currentGameMode = GameMode::Classic;  // chosen before the scene loads
  HeadlessConfig config;
  config.seed = 17;
  config.bootScene = GameSceneIndex::Main;
  runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
  ASSERT_TRUE(runner->Boot());
  session = std::make_unique<LevelSession>();
  Start();  // takes on the game the scene began
  EXPECT_NE(session->classic(), nullptr);
  EXPECT_GT(session->loader()->LengthBlock(), 0);
  // The journal has listened since SetUp, so a total of 1 covers both boots and Start: the game
  // was not begun twice.
  EXPECT_EQ(journal.playModeQuests, 1);
  Start();  // a new game, as after a loss
  EXPECT_EQ(journal.playModeQuests, 2);
  for (const std::string& m : logs.Messages())
    EXPECT_EQ(m.find("Get Wrong GameController"), std::string::npos) << m;
}

TEST_F(ClassicPlayTest, EveryBoardChangeScoresOneAndBricksScoreNothing) {
  UseStages(Stages(3));
  Start();
  for (int turn = 1; turn <= 6; ++turn) {
    PlayTurn();
    EXPECT_EQ(session->Score(), turn);
    EXPECT_EQ(Best(), turn) << "the best follows the score as soon as it passes it";
  }
  EXPECT_EQ(journal.classicScores, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Bricks did break, so the zero score events below are not just the result of missed shots.
  EXPECT_GT(journal.countedBreaks, 0);
  EXPECT_EQ(journal.scoreEvents, 0);
  // The controller's own score stays at 0. The session's score is the one that counts turns.
  EXPECT_EQ(session->classic()->CurrentScore(), 0);
}

TEST_F(ClassicPlayTest, ABestOfTwelveSurvivesAShorterPlay) {
  UseStages(Stages(1));
  Start();
  for (int turn = 0; turn < 12; ++turn) PlayTurn();
  EXPECT_EQ(session->Score(), 12);
  Start();  // a new classic game on the same scene
  EXPECT_EQ(session->Score(), 0);
  for (int turn = 0; turn < 7; ++turn) PlayTurn();
  EXPECT_EQ(session->Score(), 7);
  EXPECT_EQ(Best(), 12);
  EXPECT_EQ(ResourceManager::instance()->ClassicInfo().SaveToJson(), R"({"mrl":12})");
}

TEST_F(ClassicPlayTest, AFullBoardAgainstOneBallEndsInALossAfterTheDeclinedRevive) {
  // Eight bricks and the pickup leave no gap in a row, and one ball cannot clear them in time.
  UseStages(Stages(8));
  Start();
  int turns = 0;
  // The cap of 40 turns ends the loop if the board never reaches the bottom, and the assertion
  // after it then fails.
  while (session->Outcome() == LevelOutcome::Playing && turns < 40) {
    PlayTurn();
    ++turns;
  }
  // The play first stops at the revive offer. The loss comes only with the Lose call below.
  ASSERT_EQ(session->Outcome(), LevelOutcome::Revive);
  PrefData::Instance()->SetReviveCount(1);
  session->system()->Lose();
  EXPECT_EQ(session->Outcome(), LevelOutcome::Loss);
  EXPECT_EQ(journal.results, std::vector<bool>{false});
  // The turn that ended the play scored its point as well.
  EXPECT_EQ(session->Score(), turns);
  EXPECT_EQ(Best(), turns);
}

TEST_F(ClassicPlayTest, RefusedStagesLeaveTheModeClosedWithANotice) {
  auto broken = Stages(3);
  broken->classicModeInfos.front().level = 120;
  UseStages(broken);
  // StartClassic is called directly because the Start helper asserts success.
  std::string error;
  EXPECT_FALSE(session->StartClassic(&error));
  EXPECT_NE(error.find("classicModeInfos[0].level: the stages end at turn 120"), std::string::npos)
      << error;
  EXPECT_EQ(journal.notices, std::vector<std::string>{ClassicController::kRefusedNotice});
  EXPECT_EQ(session->loader()->LengthBlock(), 0);
  EXPECT_EQ(session->classic(), nullptr) << "the mode never opened";
}

TEST(PlayerClassicInfoTest, BestScoreRisesOnlyAndReadsBackFromItsSavedText) {
  PlayerClassicInfo info;
  EXPECT_EQ(info.MaxReachLevel(), 0);
  info.SetCurrentLevel(12);
  // The setter keeps the higher value, so 7 after 12 changes nothing.
  info.SetCurrentLevel(7);
  EXPECT_EQ(info.SaveToJson(), R"({"mrl":12})");
  PlayerClassicInfo read;
  read.LoadFromJson(info.SaveToJson());
  EXPECT_EQ(read.MaxReachLevel(), 12);
  // Empty text, text that is not JSON and JSON that is not an object all read as 0. The first case
  // starts from 12, so it shows that a failed load clears the old best.
  for (const char* bad : {"", "not json", "[3]"}) {
    read.LoadFromJson(bad);
    EXPECT_EQ(read.MaxReachLevel(), 0) << bad;
  }
}

}  // namespace
}  // namespace rb
