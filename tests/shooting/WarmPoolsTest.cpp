// The pools are warmed when the main scene loads: once a level's first volley has flown, the
// rest of the level (volleys, breaks, pickups that grow the volley, the board moving down)
// makes no new objects.
#include <gtest/gtest.h>

#include "board/TemplateCached.h"
#include "core/PoolManager.h"
#include "platform/Object.h"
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

class WarmPoolsTest : public TurnFixture {};

TEST_F(WarmPoolsTest, AWholeLevelAfterItsFirstVolleyMakesNoObjects) {
  Boot({kLevel});
  // The main scene warmed the ball pool when it loaded.
  ASSERT_TRUE(PoolManager::Initialized());
  Gun* gun = session->gun();
  PlayTurn({0.3f, 1});
  const uint64_t made = Object::CreatedCount();
  const int firstVolley = gun->BallCount();
  const Vector2 aims[] = {{-0.4f, 1}, {1, 0.5f}, {-1, 0.6f}, {0.1f, 1}, {0.7f, 1}};
  int turns = 1;
  for (; turns < 40 && session->Outcome() == LevelOutcome::Playing; ++turns) {
    PlayTurn(aims[turns % 5]);
    if (HasFatalFailure()) return;
  }
  EXPECT_NE(session->Outcome(), LevelOutcome::Playing) << "the level ran to its end";
  EXPECT_GT(gun->BallCount(), firstVolley) << "pickups grew the volley";
  EXPECT_EQ(Object::CreatedCount(), made) << "objects made in " << turns << " turns";
}

}  // namespace
}  // namespace rb::test
