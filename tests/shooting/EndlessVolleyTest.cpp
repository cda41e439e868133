// Volleys that used to fly for ever: a ball drawn back up by the lasers it passed, a ball caught
// between two overlapping lasers, a ball bouncing almost level between the side walls. The
// first 32 levels the game shipped with are kept under fixtures/ for these cases and for a
// seeded scan of random first volleys, none of which may outlast the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "game/BasicController.h"
#include "platform/Json.h"
#include "platform/Time.h"
#include "scenes/PlayField.h"
#include "shooting/Gun.h"
#include "shooting/TurnFixture.h"

namespace rb::test {
namespace {

constexpr Row kEmpty{};
// Game seconds; the longest first volley of these levels lasts under a minute.
constexpr double kBound = 120;

std::shared_ptr<LoadResource> FirstShippedLevels() {
  const std::string path =
      std::string(REBOUND_SOURCE_DATA_DIR) + "/../tests/shooting/fixtures/mapdata-first-32.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  auto data = std::make_shared<LoadResource>();
  data->LoadAsset(Json::parse(text.str(), nullptr, false), path);
  return data;
}

class EndlessVolleyTest : public TurnFixture {
 protected:
  // Fires the first volley of `level` along `aim`; whether the turn ended within the bound.
  // Unless `fresh`, the level starts again in the running scene (as a replay does), the gun
  // back where a first volley leaves from: much cheaper than booting.
  bool FirstVolleyEnds(int level, Vector2 aim, bool* fired = nullptr, bool fresh = true) {
    if (fresh || !session) {
      Boot(shipped_, level, 0);
      if (HasFatalFailure()) return false;
    } else {
      Gun* gun = session->gun();
      gun->transform().SetPosition(Vector3(0, PlayFieldLayout::GunY, 0));
      std::string error;
      if (!session->Start(level, &error)) {
        ADD_FAILURE() << error;
        return false;
      }
      gun->TurnOffHand();
      Step();
    }
    const bool shot = session->Fire(aim);
    if (fired) *fired = shot;
    if (!shot) return true;
    const double start = Time::time();
    while (!session->TurnOver() && Time::time() - start < kBound) Step(30);
    return session->TurnOver();
  }

  std::shared_ptr<LoadResource> shipped_ = FirstShippedLevels();
};

struct KnownVolley {
  int level;
  Vector2 aim;
  const char* what;
};

TEST_F(EndlessVolleyTest, KnownEndlessVolleysEnd) {
  ASSERT_EQ(shipped_->LevelMax(), 32);
  const KnownVolley cases[] = {
      {16, {0.2580f, 0.9661f}, "level along the top row, pulled up at each laser it passed"},
      {19, {0.9407f, 0.3393f}, "through a row of lasers, pulled down at each"},
      {9, {0.8787f, 0.4774f}, "against the side wall inside a laser"},
      {31, {-0.5613f, 0.8276f}, "inside two overlapping lasers"},
      {5, {-0.9899f, 0.1419f}, "almost level between the side walls"},
  };
  for (const KnownVolley& c : cases) {
    bool fired = false;
    EXPECT_TRUE(FirstVolleyEnds(c.level, c.aim, &fired))
        << "level " << c.level << " aim " << c.aim.x << "," << c.aim.y << ": " << c.what;
    EXPECT_TRUE(fired) << "level " << c.level;
  }
}

TEST_F(EndlessVolleyTest, BallsPassStackedLasersOncePerPass) {
  // Two row lasers one above the other in column 4 (their round colliders overlap) under a hard
  // brick: each ball goes up through both, bounces and comes down through both again.
  Boot({{{kEmpty,
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 0, 0, 18, 0, 0, 0, 0}},
          {{0, 0, 0, 0, 18, 0, 0, 0, 0}},
          kEmpty},
         {kEmpty,
          {{0, 0, 0, 0, 50, 0, 0, 0, 0}},
          kEmpty,
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty},
         3}});
  BlockTarget* upper = session->rules()->BlockAt(3, 4);
  BlockTarget* lower = session->rules()->BlockAt(2, 4);
  BlockTarget* above = session->rules()->BlockAt(5, 4);
  ASSERT_TRUE(upper && lower && above);
  PlayTurn({0, 1});
  EXPECT_EQ(upper->CurrentHP(), BlockId::kLaserLife - 6);
  EXPECT_EQ(lower->CurrentHP(), BlockId::kLaserLife - 6);
  EXPECT_EQ(above->CurrentHP(), 50 - 3) << "the lasers leave the balls on their line";
}

// A seeded scan of random first volleys over the 32 levels; VolleyScanBench runs thousands.
TEST_F(EndlessVolleyTest, NoRandomFirstVolleyOutlastsTheBound) {
  std::mt19937 rng(20240617);
  std::uniform_int_distribution<int> level(0, shipped_->LevelMax() - 1);
  std::uniform_real_distribution<float> angle(0.01f, Mathf::PI - 0.01f);
  int fired = 0;
  bool ended = true;
  while (fired < 300) {
    const int l = level(rng);
    const float a = angle(rng);
    const Vector2 aim{std::cos(a), std::sin(a)};
    bool shot = false;
    // A volley still in flight leaves the scene busy: the next one boots afresh.
    ended = FirstVolleyEnds(l, aim, &shot, !ended);
    if (HasFatalFailure()) return;
    if (!shot) continue;
    ++fired;
    EXPECT_TRUE(ended) << "level " << l << " aim " << aim.x << "," << aim.y;
  }
}

}  // namespace
}  // namespace rb::test
