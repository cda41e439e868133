// The template pools are warmed when the main scene loads: once a level's first volley has
// flown, the rest of the level (volleys, breaks, pickups that grow the volley, the board moving
// down) makes no brick, preview or ball; and a hundred balls breaking a full board find every
// hit effect and score text they show waiting in the pools.
#include <gtest/gtest.h>

#include "board/BlockTarget.h"
#include "board/PreviewItem.h"
#include "board/TemplateCached.h"
#include "platform/World.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"
#include "shooting/TurnFixture.h"

namespace rb::test {
namespace {

// Every brick kind, with extra-ball pickups low down that the first volleys take.
const TestLevel kLevel{{{{1, 22, 1, 0, 9, 0, 1, 22, 1}},
                        {{0, 1, 0, 20, 0, 19, 0, 1, 0}},
                        {{1, 1, 7, 1, 1, 1, 8, 1, 1}},
                        {{0, 21, 0, 1, 10, 1, 0, 21, 0}},
                        {{1, 0, 1, 0, 18, 0, 1, 0, 1}},
                        {{23, 24, 0, 1, 1, 1, 0, 25, 23}},
                        {{0, 0, 21, 0, 21, 0, 21, 0, 0}},
                        {{1, 0, 0, 1, 0, 1, 0, 0, 1}}},
                       {},
                       12};

// Copies in the scene and idle in the pools, with the templates.
struct Copies {
  size_t bricks, previews, balls;
  bool operator==(const Copies&) const = default;
};
Copies Count() {
  return {World::FindObjectsOfType<BlockTarget>(true).size(),
          World::FindObjectsOfType<PreviewItem>(true).size(),
          World::FindObjectsOfType<Ball>(true).size()};
}

class WarmPoolsTest : public TurnFixture {};

TEST_F(WarmPoolsTest, AWholeLevelAfterItsFirstVolleyMakesNoBrickPreviewOrBall) {
  Boot({kLevel});
  Gun* gun = session->gun();
  ASSERT_GE(Count().balls, size_t{TemplateCached::kFirstPoolSize}) << "the ball pool is warm";
  PlayTurn({0.3f, 1});
  const Copies first = Count();
  const int firstVolley = gun->BallCount();
  const Vector2 aims[] = {{-0.4f, 1}, {1, 0.5f}, {-1, 0.6f}, {0.1f, 1}, {0.7f, 1}};
  int turns = 1;
  for (; turns < 40 && session->Outcome() == LevelOutcome::Playing; ++turns) {
    PlayTurn(aims[turns % 5]);
    if (HasFatalFailure()) return;
  }
  EXPECT_NE(session->Outcome(), LevelOutcome::Playing) << "the level ran to its end";
  EXPECT_GT(gun->BallCount(), firstVolley) << "pickups grew the volley";
  const Copies last = Count();
  EXPECT_EQ(last.bricks, first.bricks);
  EXPECT_EQ(last.previews, first.previews);
  EXPECT_EQ(last.balls, first.balls);
}

size_t CountObjects(const GameObject& go) {
  size_t n = 1;
  for (auto& child : go.children()) n += CountObjects(*child);
  return n;
}
size_t CountObjects() {
  size_t n = 0;
  for (auto& root : World::Roots()) n += CountObjects(*root);
  return n;
}

TEST_F(WarmPoolsTest, AHundredBallVolleyOnAFullBoardMakesNoObject) {
  TestLevel full{{}, {}, 1};
  for (int row = 0; row < 6; ++row) full.ids.push_back({1, 1, 1, 1, 1, 1, 1, 1, 1});
  for (int row = 0; row < 6; ++row) full.values.push_back({3, 3, 3, 3, 3, 3, 3, 3, 3});
  Boot({full});
  Gun* gun = session->gun();
  gun->SetBonusBall(100 - gun->BallCount());
  gun->ReloadShootCount();
  gun->GenerateBall();
  Step();
  ASSERT_EQ(gun->BallCount(), 100);
  const size_t before = CountObjects();
  PlayTurn({0.2f, 1});
  EXPECT_EQ(CountObjects(), before);
}

}  // namespace
}  // namespace rb::test
