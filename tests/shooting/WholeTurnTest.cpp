// Whole turns of the main scene through the headless runner: balls fly, bricks break, the rules
// score and the board moves. Levels of six rows put data row r at local y 5 - r, matrix row
// 6 - r; column c at x c - 4.
#include <gtest/gtest.h>

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "game/BasicController.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"
#include "shooting/TurnFixture.h"

namespace rb::test {
namespace {

constexpr Row kEmpty{};

class WholeTurnTest : public TurnFixture {
 protected:
  BlockTarget* Brick(int matrixRow, int column) {
    return session->rules()->BlockAt(matrixRow, column);
  }
  float LocalY(BlockTarget* brick) { return brick->transform().localPosition().y; }
  int LaunchedBalls() { return static_cast<int>(session->gun()->activeBall.size()); }
};

TEST_F(WholeTurnTest, StraightShotUpAnEmptyColumnComesBackUnderTheGun) {
  // Column 4 (world x 0) is empty; the rest of the top row is solid.
  Boot({{{{{1, 1, 1, 1, 0, 1, 1, 1, 1}}}, {{{50, 50, 50, 50, 0, 50, 50, 50, 50}}}, 3}});
  Gun* gun = session->gun();
  const Vector3 before = gun->transform().position();
  Ball::ResetCounters();
  PlayTurn({0, 1});
  // Up to the top wall and straight back down: two legs a ball, one cast each.
  EXPECT_EQ(Ball::LegCount(), 6u);
  EXPECT_EQ(Ball::CastCount(), 6u);
  const Vector3 after = gun->transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
  for (auto& ball : gun->listBall) {
    EXPECT_EQ(ball->State(), BallState::Idle);
  }
  EXPECT_EQ(session->Score(), 0);
  EXPECT_EQ(gun->ShootedTotal(), Gun::kStartRowShowable + 1);
}

TEST_F(WholeTurnTest, BallsLandRestingOnTheLineNeverBelowIt) {
  Boot({{{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{9, 0, 0, 0, 0, 0, 0, 0, 0}}},
         {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{99, 0, 0, 0, 0, 0, 0, 0, 0}}},
         6}});
  Gun* gun = session->gun();
  ASSERT_TRUE(session->Fire({1, 2}));
  float lowest = 100;
  for (int frame = 0; frame < 60 * 20 && !session->TurnOver(); ++frame) {
    Step();
    for (auto& ball : gun->listBall) {
      const float y = ball->transform().position().y;
      if (y > -50) lowest = std::min(lowest, y);  // the spares wait far below
    }
  }
  ASSERT_TRUE(session->TurnOver());
  // The bottom line is at -6; a ball of radius 0.2 resting on it has its centre at -5.8.
  EXPECT_NEAR(lowest, -6 + Ball::kLegCastRadius, 1e-3);
  EXPECT_NEAR(gun->transform().position().y, -5.6f, 1e-4) << "the gun stands where it did";
}

TEST_F(WholeTurnTest, AngledShotMovesTheGunToWhereTheFirstBallLanded) {
  Boot({{{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{9, 0, 0, 0, 0, 0, 0, 0, 0}}},
         {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{99, 0, 0, 0, 0, 0, 0, 0, 0}}},
         6}});
  Gun* gun = session->gun();
  PlayTurn({1, 2});
  const Vector3 at = gun->transform().position();
  EXPECT_GT(std::abs(at.x), 0.5f) << "an angled volley lands away from the middle";
  EXPECT_NEAR(at.y, -5.6f, 1e-4);
  for (auto& ball : gun->listBall) {
    EXPECT_EQ(ball->State(), BallState::Idle);
  }
  // The spare balls wait far below; one ball shows at the gun.
  EXPECT_NEAR(gun->listBall.back()->transform().position().x, at.x, 1e-4);
  EXPECT_NEAR(gun->listBall.front()->transform().position().y, at.y - 100, 1e-3);
}

TEST_F(WholeTurnTest, ComboScoresTenTimesTheBreakCountAndRestartsEachTurn) {
  // Five bricks of life 1 stacked in column 4 and a hard brick in column 0, so the level goes
  // on after the stack is gone. Each ball breaks one brick: the ones behind it continue up.
  Row stack{{0, 0, 0, 0, 1, 0, 0, 0, 0}};
  Row stackAndHard{{1, 0, 0, 0, 1, 0, 0, 0, 0}};
  Row hardLife{{99, 0, 0, 0, 1, 0, 0, 0, 0}};
  Row one{{0, 0, 0, 0, 1, 0, 0, 0, 0}};
  Boot({{{kEmpty, stack, stack, stack, stack, stackAndHard},
         {kEmpty, one, one, one, one, hardLife},
         4}});
  PlayTurn({0, 1});
  EXPECT_EQ(session->Score(), 10 + 20 + 30 + 40);
  EXPECT_EQ(session->rules()->NumberBreak(), 0) << "the board change starts a new combo";
  PlayTurn({0, 1});
  EXPECT_EQ(session->Score(), 100 + 10);
}

TEST_F(WholeTurnTest, LaserLosesLifePerPassAndBreaksAtTheBoardChange) {
  // A row laser at (data row 3, column 4) between two counted bricks of its row; a hard brick
  // above it sends every ball back through the laser, so each ball passes twice.
  Boot({{{kEmpty,
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 1, 0, 18, 0, 1, 0, 0}},
          kEmpty,
          kEmpty},
         {kEmpty,
          {{0, 0, 0, 0, 50, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 50, 0, 1, 0, 50, 0, 0}},
          kEmpty,
          kEmpty},
         3}});
  BlockTarget* laser = Brick(3, 4);
  BlockTarget* left = Brick(3, 2);
  BlockTarget* right = Brick(3, 6);
  BlockTarget* above = Brick(5, 4);
  ASSERT_TRUE(laser && left && right && above);
  ASSERT_EQ(laser->BlockType(), BlockId::RowLaser);
  ASSERT_EQ(laser->CurrentHP(), BlockId::kLaserLife);
  PlayTurn({0, 1});
  EXPECT_EQ(laser->CurrentHP(), BlockId::kLaserLife - 6);
  EXPECT_EQ(left->CurrentHP(), 50 - 6);
  EXPECT_EQ(right->CurrentHP(), 50 - 6);
  EXPECT_EQ(above->CurrentHP(), 50 - 3);
  EXPECT_FALSE(laser->CanHitDam()) << "a laser that was hit breaks at the board change";
  EXPECT_EQ(session->Score(), 0) << "laser hits break nothing counted here";
}

TEST_F(WholeTurnTest, ExtraBallPickupGrowsTheNextVolleyAndUndoTakesItBack) {
  // Two pickups in column 4 under a hard brick: the first ball takes both.
  Boot({{{{{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 0, 0, 21, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 0, 0, 21, 0, 0, 0, 0}},
          kEmpty},
         {{{0, 0, 0, 0, 99, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty},
         3}});
  BlockTarget* high = Brick(4, 4);
  BlockTarget* low = Brick(2, 4);
  BlockTarget* top = Brick(6, 4);
  ASSERT_TRUE(high && low && top);
  PlayTurn({0, 1});
  EXPECT_FALSE(high->CanHitDam());
  EXPECT_FALSE(low->CanHitDam());
  EXPECT_EQ(top->CurrentHP(), 99 - 3) << "every ball went straight through to the top";
  EXPECT_EQ(session->NextVolley(), 3 + 2);
  EXPECT_EQ(session->Score(), 0) << "pickups score nothing";

  session->Undo();
  Step(60);
  EXPECT_EQ(session->NextVolley(), 3);
  EXPECT_TRUE(high->CanHitDam());
  EXPECT_TRUE(low->CanHitDam());
  EXPECT_EQ(top->CurrentHP(), 99);
  EXPECT_EQ(session->gun()->ShootedTotal(), Gun::kStartRowShowable);
  EXPECT_TRUE(session->gun()->CanShoot());
}

// The last counted brick breaks while most of the volley is still in the gun: the rest stay
// unlaunched, the flying ones come back, the board changes, and the level is won only if the
// revealed row holds no counted brick.
struct RecallCase {
  const char* name;
  Row hiddenRow;  // data row 0, revealed by the first board change
  bool won;
};

class LastBrickRecallTest : public WholeTurnTest,
                            public ::testing::WithParamInterface<RecallCase> {};

TEST_P(LastBrickRecallTest, RecallsTheVolleyAndChecksTheRevealedRow) {
  const RecallCase& c = GetParam();
  // Seven rows: data row 0 starts hidden above the field.
  Boot({{{c.hiddenRow, {{0, 0, 0, 0, 0, 0, 1, 0, 0}}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
         {},
         30}});
  Gun* gun = session->gun();
  const float startX = gun->transform().position().x;
  // Towards the brick at column 6 (x 2), local y 5: its underside faces the gun.
  PlayTurn({2.f, 10.f});
  EXPECT_EQ(session->Score(), 10);
  EXPECT_LT(LaunchedBalls(), 30) << "the recall stops the volley";
  EXPECT_NEAR(gun->transform().position().x, startX, 1e-4)
      << "recalled balls never land, so the gun stays";
  for (auto& ball : gun->listBall) {
    EXPECT_EQ(ball->State(), BallState::Idle);
  }
  EXPECT_EQ(gun->ShootedTotal(), Gun::kStartRowShowable + 1) << "the board changed once";
  EXPECT_EQ(session->Outcome() == LevelOutcome::Win, c.won);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastBrickRecallTest,
                         ::testing::Values(RecallCase{"EmptyNextRowWins", kEmpty, true},
                                           RecallCase{"CountedBrickInNextRowPlaysOn",
                                                      {{1, 0, 0, 0, 0, 0, 0, 0, 0}},
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeTurnTest, WarningAtMinusThreeAndLossBelow) {
  // One hard brick at local y 0; straight shots up column 4 never touch it, so the board just
  // comes down a row a turn.
  Boot({{{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{1, 0, 0, 0, 0, 0, 0, 0, 0}}},
         {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{99, 0, 0, 0, 0, 0, 0, 0, 0}}},
         2}});
  BlockTarget* brick = Brick(1, 0);
  ASSERT_NE(brick, nullptr);
  struct Expect {
    float y;
    bool warning;
    LevelOutcome outcome;
  };
  const Expect turns[] = {
      {-1, false, LevelOutcome::Playing},
      {-2, false, LevelOutcome::Playing},
      {-3, true, LevelOutcome::Playing},
      {-4, false, LevelOutcome::Revive},  // the loss offers the revive first
  };
  int turn = 0;
  for (const Expect& e : turns) {
    SCOPED_TRACE("turn " + std::to_string(++turn));
    PlayTurn({0, 1});
    EXPECT_NEAR(LocalY(brick), e.y, 1e-4);
    EXPECT_EQ(session->Warning(), e.warning);
    EXPECT_EQ(session->Outcome(), e.outcome);
  }
}

}  // namespace
}  // namespace rb::test
