// The grid must never change an answer: random casts on the board agree with the same casts
// tested against every shape, before and after shapes move, switch off, vanish and appear.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlayField.h"

namespace rb {
namespace {

struct Draws {
  std::mt19937 rng{20240611};
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  Vector2 Direction() {
    float angle = Uniform(0, 2 * Mathf::PI);
    return Vector2{std::cos(angle), std::sin(angle)} * Uniform(0.1f, 3);
  }
  float Radius() {
    const float radii[] = {0.2f, 0.5f, 0.f};
    return radii[std::uniform_int_distribution<int>(0, 2)(rng)];
  }
};

// Returns whether the cast hit anything.
bool ExpectAgree(const PhysicsWorld& world, Vector2 origin, float radius, Vector2 direction,
                 float distance, uint32_t mask = kAllLayers) {
  std::optional<CastHit> grid = radius > 0
                                    ? world.CircleCast(origin, radius, direction, distance, mask)
                                    : world.Raycast(origin, direction, distance, mask);
  std::optional<CastHit> naive =
      radius > 0 ? world.CircleCastNaive(origin, radius, direction, distance, mask)
                 : world.RaycastNaive(origin, direction, distance, mask);
  EXPECT_EQ(grid.has_value(), naive.has_value())
      << "from " << origin.x << "," << origin.y << " r " << radius;
  if (!grid || !naive) return false;
  EXPECT_EQ(grid->shape, naive->shape) << "from " << origin.x << "," << origin.y << " r " << radius
                                       << " along " << direction.x << "," << direction.y;
  EXPECT_NEAR(grid->distance, naive->distance, 1e-5f);
  EXPECT_NEAR(grid->normal.x, naive->normal.x, 1e-5f);
  EXPECT_NEAR(grid->normal.y, naive->normal.y, 1e-5f);
  return true;
}

struct Board {
  bool wallsAsBoxes;
  int everyNthBrick;
};

class PhysicsWorldGridTest : public ::testing::TestWithParam<Board> {
 protected:
  test::PlayField field{GetParam().wallsAsBoxes, GetParam().everyNthBrick};
};

// With walls as edges and as boxes (both kept out of the cells and looked up first), and with
// few bricks, which a cast tests one by one instead of walking the cells.
TEST_P(PhysicsWorldGridTest, RandomCastsAgreeWithTheNaiveSweep) {
  Draws draw;
  int started = 0;
  for (int i = 0; i < 4000; ++i) {
    Vector2 origin{draw.Uniform(test::kFieldLeft, test::kFieldRight),
                   draw.Uniform(test::kFieldBottom, test::kFieldTop)};
    float radius = draw.Radius();
    Vector2 direction = draw.Direction();
    // The board is closed: every cast of length 20 from inside it reaches something.
    ASSERT_TRUE(ExpectAgree(field.world, origin, radius, direction, 20)) << i;
    if (radius > 0) {
      std::optional<CastHit> first = field.world.CircleCast(origin, radius, direction, 20);
      std::vector<CastHit> all = field.world.CircleCastAll(origin, radius, direction, 20);
      ASSERT_FALSE(all.empty());
      EXPECT_EQ(all.front().shape, first->shape);
      started += first->distance == 0;
    }
  }
  EXPECT_GT(started, 100) << "casts starting inside a brick are part of the draw";
  // Short casts, and casts from far outside the board.
  for (int i = 0; i < 2000; ++i) {
    Vector2 origin{draw.Uniform(-30, 30), draw.Uniform(-40, 45)};
    ExpectAgree(field.world, origin, draw.Radius(), draw.Direction(), draw.Uniform(0.05f, 40));
  }
}

TEST_P(PhysicsWorldGridTest, AgreementSurvivesChangingShapes) {
  Draws draw;
  std::vector<ShapeId> live = field.bricks;
  for (int round = 0; round < 30; ++round) {
    for (ShapeId& brick : live) {
      float roll = draw.Uniform(0, 1);
      if (roll < 0.3f) {
        // A tween step, or now and then a long jump.
        float reach = roll < 0.05f ? 12.f : 0.3f;
        Vector2 center{draw.Uniform(-reach, reach), draw.Uniform(-reach, reach)};
        center = center + Vector2{draw.Uniform(-4, 4), draw.Uniform(-5, 8)};
        ASSERT_TRUE(field.world.Update(brick, BoxShape{center, {0.45f, 0.45f}}));
      } else if (roll < 0.4f) {
        field.world.SetEnabled(brick, !field.world.IsEnabled(brick));
      } else if (roll < 0.43f) {
        field.world.Remove(brick);
        Vector2 at{draw.Uniform(-4, 4), draw.Uniform(-5, 8)};
        brick = roll < 0.415f
                    ? field.world.Add(CircleShape{at, draw.Uniform(0.1f, 0.6f)}, test::kBrickLayer)
                    : field.world.Add(EdgeShape{{at, at + draw.Direction()}}, test::kBrickLayer);
      }
    }
    for (int i = 0; i < 200; ++i) {
      Vector2 origin{draw.Uniform(test::kFieldLeft, test::kFieldRight),
                     draw.Uniform(test::kFieldBottom, test::kFieldTop)};
      // Walls only, now and then: the casts must pass through the bricks.
      uint32_t mask = i % 4 == 0 ? (1u << test::kWallLayer) : kAllLayers;
      ExpectAgree(field.world, origin, draw.Radius(), draw.Direction(), 20, mask);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, PhysicsWorldGridTest,
                         ::testing::Values(Board{false, 1}, Board{true, 1}, Board{true, 7}),
                         [](const auto& info) {
                           return std::string(info.param.wallsAsBoxes ? "BoxWalls" : "EdgeWalls") +
                                  (info.param.everyNthBrick > 1 ? "FewBricks" : "FullBoard");
                         });

}  // namespace
}  // namespace rb
