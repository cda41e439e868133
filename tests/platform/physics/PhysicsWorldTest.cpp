// Shape bookkeeping of the physics world: ids that outlive their shapes, switching shapes off,
// layers, tags, owners, moving shapes, overlaps and the all-hits casts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/LogCapture.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {
namespace {

// Casts 20 units straight up and keeps only the id of the nearest hit. A miss comes back as
// nullopt, so a test can compare the result directly with an expected id or with no shape at all.
std::optional<ShapeId> RayUp(const PhysicsWorld& world, Vector2 from, uint32_t mask = kAllLayers) {
  std::optional<CastHit> hit = world.Raycast(from, {0, 1}, 20, mask);
  if (!hit) return std::nullopt;
  return hit->shape;
}

// Removes a box, lets a new one take over its slot, then sends the old id through the mutating
// calls.
TEST(PhysicsWorldTest, StaleIdsAreHarmless) {
  PhysicsWorld world;
  ShapeId old = world.Add(BoxShape{{0, 5}, {1, 1}});
  world.Remove(old);
  EXPECT_FALSE(world.Contains(old));
  ShapeId reused = world.Add(BoxShape{{0, 5}, {1, 1}}, 0, "New");
  // The rest proves something only if the slot was really reused: the same index, yet an id that
  // compares unequal. Hence asserts rather than expects.
  ASSERT_EQ(reused.index, old.index);
  ASSERT_NE(reused, old);

  // Capturing starts after the setup, so the seven lines counted below are exactly the seven
  // refused calls, one line each.
  test::LogCapture log;
  world.Remove(old);
  world.SetEnabled(old, false);
  world.SetLayer(old, 3);
  world.SetTag(old, "Old");
  EXPECT_FALSE(world.Update(old, BoxShape{{50, 50}, {1, 1}}));
  // These two ids never named a shape: one is default-built, the other has an index far beyond the
  // single slot in use.
  world.Remove(ShapeId{});
  world.SetEnabled(ShapeId{77, 1}, false);
  EXPECT_EQ(log.lines.size(), 7u);
  for (const auto& line : log.lines) {
    EXPECT_NE(line.message.find("unknown shape id"), std::string::npos) << line.message;
  }

  // None of that reached the shape now living in the slot.
  EXPECT_TRUE(world.Contains(reused));
  EXPECT_TRUE(world.IsEnabled(reused));
  EXPECT_EQ(world.GetLayer(reused), 0);
  EXPECT_EQ(world.GetTag(reused), "New");
  // The box's lower face is at y 4, straight above the ray. Had the stale update gone through, the
  // box would sit at 50, 50 and the ray would miss.
  EXPECT_EQ(RayUp(world, {0, 0}), reused);
  EXPECT_EQ(world.Count(), 1u);
}

TEST(PhysicsWorldTest, SwitchedOffShapesAreUnseen) {
  PhysicsWorld world;
  ShapeId near = world.Add(BoxShape{{0, 3}, {1, 0.5f}});
  ShapeId far = world.Add(BoxShape{{0, 8}, {1, 0.5f}});
  world.SetEnabled(near, false);
  EXPECT_FALSE(world.IsEnabled(near));
  EXPECT_EQ(RayUp(world, {0, 0}), far);
  // The naive sweep must honour the switch too, since other tests take its answer as the
  // reference.
  EXPECT_EQ(world.CircleCastNaive({0, 0}, 0.2f, {0, 1}, 20)->shape, far);
  EXPECT_EQ(world.RaycastAll({0, 0}, {0, 1}, 20).size(), 1u);
  EXPECT_TRUE(world.OverlapPoint({0, 3}).empty());
  // Switched off for one cast, as a ball does passing a laser brick.
  world.SetEnabled(near, true);
  EXPECT_EQ(RayUp(world, {0, 0}), near);
}

TEST(PhysicsWorldTest, LayerMasksSelectShapes) {
  PhysicsWorld world;
  ShapeId low = world.Add(BoxShape{{0, 3}, {1, 0.5f}}, 0);
  ShapeId mid = world.Add(BoxShape{{0, 6}, {1, 0.5f}}, 5);
  ShapeId high = world.Add(BoxShape{{0, 9}, {1, 0.5f}}, 31);
  struct Case {
    uint32_t mask;
    std::optional<ShapeId> first;
  };
  // Bit n of a mask selects layer n, up to the top bit 31. With bits 5 and 31 both set, the nearer
  // box on layer 5 wins; bit 4 matches no shape and an empty mask selects nothing.
  const Case cases[] = {{kAllLayers, low},       {1u << 5, mid},
                        {1u << 31, high},        {(1u << 5) | (1u << 31), mid},
                        {1u << 4, std::nullopt}, {0, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(RayUp(world, {0, 0}, c.mask), c.first) << std::hex << c.mask;
    // Only the lowest box covers this point and it is on layer 0, so it is found exactly when bit
    // 0 is set.
    EXPECT_EQ(world.OverlapPoint({0, 3}, c.mask).size(), c.mask & 1u ? 1u : 0u) << c.mask;
  }
  world.SetLayer(low, 7);
  EXPECT_EQ(RayUp(world, {0, 0}, 1u << 7), low);
  EXPECT_EQ(RayUp(world, {0, 0}, 1u), std::nullopt);

  test::LogCapture log;
  // Layers run from 0 to 31. A bad layer leaves an existing shape where it was, here on 7, while a
  // new shape is still added but lands on layer 0. Each case logs one line.
  world.SetLayer(low, 32);
  EXPECT_EQ(world.GetLayer(low), 7);
  ShapeId odd = world.Add(BoxShape{{20, 0}, {1, 1}}, -1);
  EXPECT_EQ(world.GetLayer(odd), 0);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(PhysicsWorldTest, HitsCarryTagLayerAndOwner) {
  PhysicsWorld world;
  int owner = 0;
  ShapeId wall = world.Add(EdgeShape{{{-3, 4}, {3, 4}}}, 9, "Wall Bottom", &owner);
  std::optional<CastHit> hit = world.CircleCast({0, 0}, 0.2f, {0, 1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->tag, "Wall Bottom");
  EXPECT_EQ(hit->tagId, world.TagId("Wall Bottom"));
  EXPECT_EQ(hit->layer, 9);
  EXPECT_EQ(hit->userData, &owner);
  EXPECT_EQ(world.GetUserData(wall), &owner);

  world.SetTag(wall, "Shield");
  EXPECT_EQ(world.CircleCast({0, 0}, 0.2f, {0, 1}, 20)->tag, "Shield");
  EXPECT_EQ(world.TagId("Laser"), -1);
  // Only a difference is asked for, so this holds whether or not the world still remembers the
  // replaced tag.
  EXPECT_NE(world.TagId("Shield"), world.TagId("Wall Bottom"));
}

TEST(PhysicsWorldTest, MovedShapesAreFoundWhereTheyAre) {
  PhysicsWorld world;
  ShapeId floor = world.Add(EdgeShape{{{-5, -6}, {5, -6}}});
  ShapeId brick = world.Add(BoxShape{{0.3f, 7}, {0.45f, 0.45f}});
  // A brick sliding down a row in small tween steps, crossing cell borders.
  for (int step = 0; step <= 40; ++step) {
    Vector2 center{0.3f, 7 - step * 0.1f};
    ASSERT_TRUE(world.Update(brick, BoxShape{center, {0.45f, 0.45f}}));
    // The ray starts above the floor at y -6, so the brick is the only shape in its way. The
    // brick's centre goes from 7 down to 3, its lower face from 6.55 to 2.55.
    std::optional<CastHit> hit = world.Raycast({0.3f, -5}, {0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, brick);
    EXPECT_NEAR(hit->point.y, center.y - 0.45f, 1e-5f);
  }
  // Far outside everything laid out so far.
  ASSERT_TRUE(world.Update(brick, BoxShape{{300, -200}, {0.45f, 0.45f}}));
  EXPECT_EQ(RayUp(world, {0.3f, -10}), floor);
  EXPECT_EQ(RayUp(world, {300, -210}), brick);
  // A box turned into a circle.
  ASSERT_TRUE(world.Update(brick, CircleShape{{0, 0}, 1}));
  // The point is 0.9 from the centre: inside the new circle of radius 1, but outside a box of half
  // size 0.45. The id stays the same though the kind of shape changed.
  EXPECT_EQ(world.OverlapPoint({0.9f, 0}), std::vector<ShapeId>{brick});
}

TEST(PhysicsWorldTest, UnusableGeometryIsRefused) {
  PhysicsWorld world;
  ShapeId box = world.Add(BoxShape{{0, 5}, {1, 1}});
  test::LogCapture log;
  // Refused in turn: an edge with a single point, a NaN centre, an infinite radius, and a
  // coordinate that is finite but whose square, 1e40, overflows a float. A refused Add returns an
  // invalid id and leaves the count alone.
  EXPECT_FALSE(world.Add(EdgeShape{{{0, 0}}}).IsValid());
  EXPECT_FALSE(world.Add(BoxShape{{std::nanf(""), 0}, {1, 1}}).IsValid());
  EXPECT_FALSE(world.Add(CircleShape{{0, 0}, INFINITY}).IsValid());
  EXPECT_FALSE(world.Add(EdgeShape{{{0, 0}, {1e20f, 0}}}).IsValid());
  EXPECT_FALSE(world.Update(box, BoxShape{{0, 5}, {std::nanf(""), 1}}));
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_EQ(world.Count(), 1u);
  EXPECT_EQ(RayUp(world, {0, 0}), box) << "the refused update kept the old geometry";
  // A mirrored size is the same box.
  ShapeId mirrored = world.Add(BoxShape{{10, 5}, {-1, -1}});
  EXPECT_EQ(RayUp(world, {10.5f, 0}), mirrored);
}

TEST(PhysicsWorldTest, OverlapQueries) {
  PhysicsWorld world;
  ShapeId box = world.Add(BoxShape{{0, 0}, {1, 1}});
  ShapeId disc = world.Add(CircleShape{{5, 0}, 1});
  ShapeId edge = world.Add(EdgeShape{{{10, -1}, {10, 1}}});
  ShapeId slant = world.Add(EdgeShape{{{20, 0}, {22, 2}}});
  using Ids = std::vector<ShapeId>;
  struct PointCase {
    Vector2 point;
    Ids expected;
  };
  // Borders count as inside: the box's own corner is found, and so are points lying exactly on an
  // edge, which has no area.
  const PointCase points[] = {{{0.5f, 0.5f}, {box}}, {{1, 1}, {box}}, {{5.9f, 0}, {disc}},
                              {{10, 0}, {edge}},     {{3, 0}, {}},    {{21, 1}, {slant}}};
  for (const PointCase& c : points) {
    EXPECT_EQ(world.OverlapPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
  }
  struct CircleCase {
    Vector2 center;
    float radius;
    Ids expected;
  };
  // Touching counts: the first circle just reaches the box at x 1. The last two bracket the
  // slanted edge, whose distance from 21, 0 is 0.7071, so radius 0.71 finds it and 0.7 does not.
  // Ids are compared as lists, so their order matters.
  const CircleCase circles[] = {{{2, 0}, 1, {box}},        {{2.5f, 0}, 1.6f, {box, disc}},
                                {{9.5f, 3}, 0.5f, {}},     {{9.5f, 0}, 0.5f, {edge}},
                                {{21, 0}, 0.71f, {slant}}, {{21, 0}, 0.7f, {}}};
  for (const CircleCase& c : circles) {
    EXPECT_EQ(world.OverlapCircle(c.center, c.radius), c.expected)
        << c.center.x << "," << c.center.y << " r " << c.radius;
  }
  struct BoxCase {
    Vector2 center, half;
    Ids expected;
  };
  // Two misses lie within a shape's bounds but not on the shape. The box at 21, 0.5 tops out at y
  // 0.7, while the slant is already at 0.8 above its left side. The one at 6, 1 has its nearest
  // corner 1.13 from the disc's centre, beyond radius 1.
  const BoxCase boxes[] = {{{3, 0}, {2, 0.1f}, {box, disc}},
                           {{10, 0}, {0.1f, 0.1f}, {edge}},
                           {{10, 5}, {1, 1}, {}},
                           {{21, 0.5f}, {0.2f, 0.2f}, {}},
                           {{21, 1}, {0.1f, 0.1f}, {slant}},
                           {{6, 1}, {0.2f, 0.2f}, {}}};
  for (const BoxCase& c : boxes) {
    EXPECT_EQ(world.OverlapBox(c.center, c.half), c.expected) << c.center.x << "," << c.center.y;
  }
  test::LogCapture log;
  EXPECT_TRUE(world.OverlapCircle({0, 0}, -1).empty());
  EXPECT_TRUE(world.OverlapPoint({INFINITY, 0}).empty());
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST(PhysicsWorldTest, CastAllListsEveryShapeNearestFirst) {
  PhysicsWorld world;
  // The farthest box is added first, so the expected order can't come from the order of adding.
  ShapeId far = world.Add(BoxShape{{0, 9}, {1, 0.5f}});
  ShapeId near = world.Add(BoxShape{{0, 3}, {1, 0.5f}});
  // The disc's centre is 0.6 off the path: within 0.5 + 0.2 for the circle cast, but more than 0.5
  // for a ray.
  ShapeId mid = world.Add(CircleShape{{0.6f, 6}, 0.5f});
  world.Add(BoxShape{{3, 6}, {0.5f, 0.5f}});  // beside the path
  std::vector<CastHit> hits = world.CircleCastAll({0, 0}, 0.2f, {0, 1}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].shape, near);
  EXPECT_EQ(hits[1].shape, mid);
  EXPECT_EQ(hits[2].shape, far);
  // The distance is how far the circle's centre travels: the lower face at 2.5 less the radius
  // 0.2.
  EXPECT_NEAR(hits[0].distance, 2.3f, 1e-5f);
  EXPECT_NEAR(hits[2].distance, 8.3f, 1e-5f);
  // At length 8.4 the ray also stops short of the far box, whose lower face is at 8.5.
  EXPECT_EQ(world.RaycastAll({0, 0}, {0, 1}, 8.4f).size(), 1u) << "the ray passes beside the disc";
  world.SetEnabled(near, false);
  EXPECT_EQ(world.RaycastAll({0, 0}, {0, 1}, 20).size(), 1u);
}

}  // namespace
}  // namespace rb
