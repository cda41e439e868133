// The level rules: combo score, star thresholds and stars, win, warning and loss, revive
// clearance, undo, recall, and the start of a level.
#include <gtest/gtest.h>

#include "game/RulesFixture.h"

namespace rb::test {
namespace {

// The level rules with the score under the test's control.
class ScoredController : public BasicController {
 public:
  using BasicController::BasicController;
  void SetScore(int score) { currentScore = score; }
};

class TurnRulesTest : public RulesTest {
 protected:
  // Pads the level data so that `rows` become level `c`.
  int LevelAt(int c, const Rows& rows) {
    while (levels->LevelMax() < c) AddLevel(WithEmptyBottom({kEmptyRow}));
    levels->dataID.resize(c);
    levels->dataValue.resize(c);
    levels->dataBallCount.resize(c);
    return AddLevel(rows);
  }
};

TEST_F(TurnRulesTest, ComboScoresTenTimesTheBreakOfTheTurn) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 1:1 1:1 1:1 1:1 18 21 1:1 1:5"}))));
  std::vector<int> steps;
  EventDispatcher::Instance().AddListener<EventKey::ScoreChangedParam>(
      this, 2, std::function<void(EventKey::ScoreChangedParam)>([&](EventKey::ScoreChangedParam e) {
        steps.push_back(e.StepScore);
      }));
  for (int c = 0; c < 4; ++c) At(1, c)->TakeDamage();
  EXPECT_EQ(rules->CurrentScore(), 100);
  // A laser or a pickup breaking scores nothing and leaves the combo where it was.
  At(1, 5)->TakeDamage();
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);  // the hit laser breaks
  At(1, 6)->TakeDamage();
  rules->AddScore(At(1, 6));
  EXPECT_EQ(rules->CurrentScore(), 100);

  // The board change starts a new combo.
  rules->OnBoardChanged();
  At(1, 4)->TakeDamage();
  At(1, 7)->TakeDamage();
  EXPECT_EQ(rules->CurrentScore(), 130);
  EXPECT_EQ(steps, (std::vector<int>{10, 20, 30, 40, 10, 20}));
  EventDispatcher::Instance().RemoveListener<EventKey::ScoreChangedParam>(this, 2);
}

TEST_F(TurnRulesTest, StarThresholdsFollowTheLevelAndTheCountedBricks) {
  const struct {
    int c, factor;
  } table[] = {{0, 2}, {4, 6}, {5, 3}, {12, 6}, {49, 15}, {50, 12}, {54, 16}};
  for (const auto& row : table) EXPECT_EQ(BasicController::StarFactor(row.c), row.factor) << row.c;

  // 40 counted bricks, 8 of them waiting above the field; lasers and pickups do not count.
  Rows rows{"1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 0", kEmptyRow, kEmptyRow};
  for (int i = 0; i < 3; ++i) rows.push_back("7:1 22:1 1:1 1:1 1:1 1:1 1:1 8:1 18");
  rows.push_back("1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 21");
  rows.push_back(kEmptyRow);
  ASSERT_TRUE(Load(LevelAt(12, WithEmptyBottom(rows))));
  EXPECT_EQ(rules->BlockCount(), 40);
  EXPECT_EQ(rules->Star3(), 1200);
  EXPECT_EQ(rules->Star2(), 840);

  // One brick at level 5 (factor 3): 15 for three stars; 10.5 goes to the even 10.
  ASSERT_TRUE(Load(LevelAt(5, WithEmptyBottom({"1:1 0 0 0 0 0 0 0 0"}))));
  EXPECT_EQ(rules->Star3(), 15);
  EXPECT_EQ(rules->Star2(), 10);
}

TEST_F(TurnRulesTest, StarsOfAScore) {
  const struct {
    int score, stars;
  } table[] = {{0, 1}, {50, 1}, {839, 1}, {840, 2}, {1199, 2}, {1200, 3}, {5000, 3}};
  Rows rows;
  for (int i = 0; i < 5; ++i) rows.push_back("1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 0");
  ASSERT_TRUE(Load(LevelAt(12, WithEmptyBottom(rows))));
  ASSERT_EQ(rules->Star3(), 1200);
  ScoredController scored(system);
  scored.SetMatrixBoard(loader->blockTargets);
  ASSERT_EQ(scored.Star2(), 840);
  for (const auto& row : table) {
    scored.SetScore(row.score);
    EXPECT_EQ(scored.GetNumberStar(), row.stars) << row.score;
  }
  // Before any board the thresholds are 0: any score earns three stars.
  BasicController fresh(system);
  EXPECT_EQ(fresh.GetNumberStar(), 3);
}

TEST_F(TurnRulesTest, WinStoresTheStarsAndOpensTheResultAfterTwoSeconds) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 1:1 0 0 0 0 0 0 0"}))));
  int starQuests = -1;
  bool winAnnounced = false;
  auto& bus = EventDispatcher::Instance();
  bus.AddListener<EventKey::QuestUpdateValue>(
      this, 3, std::function<void(EventKey::QuestUpdateValue)>([&](EventKey::QuestUpdateValue e) {
        if (e.questType == TypeMission::GetStart) starQuests = e.amount;
      }));
  bus.AddListener(EventKey::OnWinGame, this, 4,
                  std::function<void()>([&] { winAnnounced = true; }));
  At(1, 0)->TakeDamage();  // 10 points, below the 14 of two stars
  system->Win();
  bus.RemoveListener<EventKey::QuestUpdateValue>(this, 3);
  bus.RemoveListener(EventKey::OnWinGame, this, 4);

  EXPECT_EQ(system->gameState(), GameState::WinGame);
  EXPECT_EQ(resources->PlayerInfo().GetCurrentLevelSave().s, 1);
  EXPECT_EQ(starQuests, 1);
  EXPECT_TRUE(winAnnounced);
  EXPECT_EQ(fakes.canShoot, std::vector<bool>{false});
  EXPECT_EQ(fakes.Count(fakes.sounds, RulesSounds::Success), 1);
  EXPECT_EQ(fakes.input, std::vector<bool>{false});
  EXPECT_TRUE(fakes.results.empty());
  Time::SetTimeScale(0);  // real time: the result comes even while the game is paused
  Run(1.9f);
  EXPECT_TRUE(fakes.results.empty());
  Run(0.2f);
  EXPECT_EQ(fakes.results, std::vector<bool>{true});
  EXPECT_EQ(fakes.input, (std::vector<bool>{false, true}));
  Time::SetTimeScale(1);
}

TEST_F(TurnRulesTest, WinCountsOnlyShownCountedBricks) {
  // A shown laser and pickup, a counted brick waiting above the field.
  ASSERT_TRUE(
      Load(AddLevel(WithEmptyBottom({"1:4 0 0 0 0 0 0 0 0", kEmptyRow, kEmptyRow, kEmptyRow,
                                     kEmptyRow, kEmptyRow, kEmptyRow, "1:1 18 21 0 0 0 0 0 0"}))));
  ASSERT_FALSE(Shown(At(8, 0)));
  EXPECT_FALSE(rules->IsWin());
  At(1, 0)->TakeDamage();
  EXPECT_TRUE(rules->IsWin());
  EXPECT_FALSE(rules->AllBrickBreak());  // the hidden brick still has life
  At(8, 0)->SetCurrentHP(0);
  EXPECT_TRUE(rules->AllBrickBreak());
}

TEST_F(TurnRulesTest, WarningAtMinusThreeAndLossBelow) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 21 0 0 0 0 0 0 0", "0 1:1 0 0 0 0 0 0 0"}))));
  BlockTarget* low = At(1, 1);
  BlockTarget* high = At(2, 0);
  BlockTarget* pickup = At(2, 1);
  const struct {
    float y;
    int result;
  } table[] = {{-1.f, 0}, {-2.f, 0}, {-2.04f, 2}, {-2.96f, 2}, {-3.f, 2}, {-3.04f, 1}, {-4.f, 1}};
  PlaceAt(high, 0);
  PlaceAt(pickup, -6);  // pickups never decide
  for (const auto& row : table) {
    PlaceAt(low, row.y);
    EXPECT_EQ(rules->CheckLosable(), row.result) << row.y;
  }
  // Row by row from matrix row 0, the first low brick decides.
  PlaceAt(low, -2.5f);
  PlaceAt(high, -5);
  EXPECT_EQ(rules->CheckLosable(), 2);
  low->TakeDamage();
  EXPECT_EQ(rules->CheckLosable(), 1);
  high->gameObject()->SetActive(false);
  EXPECT_EQ(rules->CheckLosable(), 0);

  rules->ShowWarningLose(true);
  rules->ShowWarningLose(false);
  EXPECT_EQ(fakes.warning, (std::vector<bool>{true, false}));
}

TEST_F(TurnRulesTest, LoseClosesThePlay) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 0 0 0 0 0 0 0 0"}))));
  bool lost = false;
  EventDispatcher::Instance().AddListener(EventKey::OnLoseGame, this, 5,
                                          std::function<void()>([&] { lost = true; }));
  rules->Lose();
  EventDispatcher::Instance().RemoveListener(EventKey::OnLoseGame, this, 5);
  EXPECT_TRUE(lost);
  EXPECT_EQ(fakes.results, std::vector<bool>{false});
  EXPECT_EQ(fakes.canShoot, std::vector<bool>{false});
  EXPECT_EQ(fakes.Count(fakes.sounds, RulesSounds::Fail), 1);
}

TEST_F(TurnRulesTest, ReviveClearsTheLowBricksForGoodAndWinsWhenNothingIsLeft) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"0 7:3 0 0 0 0 0 0 0", "1:5 0 1:2 0 0 0 0 0 0"}))));
  PlaceAt(At(1, 0), -1.5f);
  PlaceAt(At(2, 1), -2.5f);
  PlaceAt(At(1, 2), -0.5f);
  rules->SavePreState();
  rules->Revive();
  EXPECT_FALSE(Shown(At(1, 0)));
  EXPECT_FALSE(Shown(At(2, 1)));  // a breaker cleared this way clears its row too
  EXPECT_TRUE(Shown(At(1, 2)));
  EXPECT_EQ(fakes.warning, std::vector<bool>{false});
  EXPECT_EQ(rules->CurrentScore(), 10 + 20);

  // Cleared bricks stay broken through an undo.
  rules->OnUndo();
  EXPECT_FALSE(Shown(At(1, 0)));
  EXPECT_FALSE(Shown(At(2, 1)));
  EXPECT_TRUE(Shown(At(1, 2)));
  EXPECT_EQ(rules->CurrentScore(), 0);

  // 1.5 s later the win check runs: a brick is still shown, so no win.
  system->SetState(GameState::Playing);
  Run(1.6f);
  EXPECT_NE(system->gameState(), GameState::WinGame);
  At(1, 2)->KnockOut();
  rules->Revive();
  Run(1.4f);
  EXPECT_NE(system->gameState(), GameState::WinGame);
  Run(0.2f);
  EXPECT_EQ(system->gameState(), GameState::WinGame);
}

TEST_F(TurnRulesTest, UndoBringsBackTheScoreAndTheBoardOfTheLastVolley) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 1:1 1:1 1:1 1:2 0 0 0 0"}))));
  At(1, 0)->TakeDamage();
  rules->OnBoardChanged();
  ASSERT_EQ(rules->CurrentScore(), 10);
  rules->SavePreState();
  for (int c = 1; c < 5; ++c) At(1, c)->TakeDamage();
  EXPECT_EQ(rules->CurrentScore(), 10 + 10 + 20 + 30);
  rules->OnUndo();
  EXPECT_EQ(rules->CurrentScore(), 10);
  EXPECT_EQ(rules->PreScore(), 10);
  for (int c = 1; c < 4; ++c) EXPECT_TRUE(Shown(At(1, c))) << c;
  EXPECT_EQ(At(1, 4)->CurrentHP(), 2);
  EXPECT_FALSE(Shown(At(1, 0)));  // broken before the snapshot
}

TEST_F(TurnRulesTest, TheLastShownCountedBrickRecallsTheBalls) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 1:1 18 21 0 0 0 0 0"}))));
  At(1, 0)->TakeDamage();
  EXPECT_TRUE(fakes.speedup.empty());
  At(1, 1)->TakeDamage();  // a laser and a pickup left: nothing counted, so recall
  EXPECT_EQ(fakes.speedup, std::vector<bool>{false});
}

TEST_F(TurnRulesTest, ABrickBackBeforeTheOneLastFoundStillHoldsTheRecall) {
  // The search for a counted brick starts where it found one last time; a brick brought back
  // before that cell (the undo) must still count.
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:1 1:1 1:1 0 0 0 0 0 0"}))));
  rules->SavePreState();
  At(1, 0)->TakeDamage();
  At(1, 1)->TakeDamage();  // (1, 2) found last
  rules->OnUndo();
  ASSERT_TRUE(Shown(At(1, 0)));
  At(1, 2)->TakeDamage();
  EXPECT_TRUE(fakes.speedup.empty());
  At(1, 0)->TakeDamage();
  At(1, 1)->TakeDamage();
  EXPECT_EQ(fakes.speedup, std::vector<bool>{false});
  EXPECT_TRUE(rules->IsWin());
}

TEST_F(TurnRulesTest, StartOfALevelAnnouncesPlayAndRunsTheIntroductionFirst) {
  struct Introduction : IFeatureIntroduction {
    bool Show(int level, std::function<void()> onClose) override {
      shownFor = level;
      pending = std::move(onClose);
      return level == 3;
    }
    int shownFor = -1;
    std::function<void()> pending;
  } introduction;
  links.push_back(RulesLinks::featureIntroduction.Scoped(&introduction));
  int started = 0, closed = 0;
  EventDispatcher::Instance().AddListener(EventKey::OnStartPlayGame, this, 6,
                                          std::function<void()>([&] { ++started; }));
  resources->PlayerInfo().cLevel = 2;
  rules->BeforeStartGame([&] { ++closed; });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(closed, 1);  // no introduction for level 2: at once

  resources->PlayerInfo().cLevel = 3;
  rules->BeforeStartGame([&] { ++closed; });
  EXPECT_EQ(started, 2);
  EXPECT_EQ(closed, 1);
  introduction.pending();
  EXPECT_EQ(closed, 2);
  EventDispatcher::Instance().RemoveListener(EventKey::OnStartPlayGame, this, 6);
}

}  // namespace
}  // namespace rb::test
