// The geometry of casts: where a circle or a ray meets boxes, discs and edges, the normals it
// bounces on, start-in-contact rules and argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/LogCapture.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {
namespace {

// Casts circles and rays into small worlds of boxes, discs and polylines and compares the hits
// with values worked out by hand. Table-driven cases pass through one runner, which picks the kind
// of cast, and one checker, which compares every part of the hit. The other tests call the world
// directly for length limits, chains of bounces, ties and rejected arguments. Each test builds its
// own world, so shape ids and slot order depend only on the shapes added there.
constexpr float kEps = 1e-5f;

void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
}

struct CastCase {
  const char* name;
  Vector2 origin;
  // Need not be of unit length; `distance` is still in world units. With {0, -3} from y = 5, a
  // distance of 2.05 ends at y = 2.95.
  Vector2 direction;
  float radius;  // 0: a ray
  float distance;
  // Centre of the circle where it stops; for a ray it equals `point`.
  Vector2 centroid;
  Vector2 normal;
  Vector2 point;
};

// Radius 0 has to go to Raycast, because CircleCast rejects a zero radius. The length 20 is also
// the divisor for the fraction in ExpectHit, so the two must change together.
std::optional<CastHit> Run(const PhysicsWorld& world, const CastCase& c) {
  return c.radius > 0 ? world.CircleCast(c.origin, c.radius, c.direction, 20)
                      : world.Raycast(c.origin, c.direction, 20);
}

// A missing hit ends only this helper, so a loop over cases still runs the remaining ones.
void ExpectHit(const PhysicsWorld& world, const CastCase& c, ShapeId shape) {
  SCOPED_TRACE(c.name);
  std::optional<CastHit> hit = Run(world, c);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->shape, shape);
  EXPECT_NEAR(hit->distance, c.distance, kEps);
  EXPECT_NEAR(hit->fraction, c.distance / 20, kEps);
  ExpectVec(hit->centroid, c.centroid, "centroid");
  ExpectVec(hit->normal, c.normal, "normal");
  ExpectVec(hit->point, c.point, "point");
  EXPECT_NEAR(hit->normal.Magnitude(), 1.f, kEps);
}

TEST(PhysicsWorldCastTest, BoxFacesAndCorners) {
  PhysicsWorld world;
  ShapeId box = world.Add(BoxShape{{1, 2}, {0.45f, 0.45f}}, 0, "Block");
  // `s` is the length of {0.1, 1}: rising 2.35 along it takes 2.35 * s and drifts 0.235 sideways,
  // from x = 1 to 1.235. `k` is each component of a unit diagonal.
  const float s = std::sqrt(1.01f), k = 1 / std::sqrt(2.f);
  // The box spans 0.55 to 1.45 in x and 1.55 to 2.45 in y. From below, a radius of 0.2 stops the
  // centre at 1.55 - 0.2 = 1.35. In "corner" the centre passes 0.3 beside the corner at (1.45,
  // 1.55), so radius 0.5 touches it 0.4 below, at y = 1.15, with normal (0.3, -0.4) / 0.5.
  const CastCase cases[] = {
      {"from below", {1, -1}, {0, 1}, 0.2f, 2.35f, {1, 1.35f}, {0, -1}, {1, 1.55f}},
      {"from above", {1.2f, 5}, {0, -3}, 0.5f, 2.05f, {1.2f, 2.95f}, {0, 1}, {1.2f, 2.45f}},
      {"from the left", {-2, 2.3f}, {1, 0}, 0.2f, 2.35f, {0.35f, 2.3f}, {-1, 0}, {0.55f, 2.3f}},
      {"ray from the right", {4, 1.8f}, {-1, 0}, 0, 2.55f, {1.45f, 1.8f}, {1, 0}, {1.45f, 1.8f}},
      {"oblique", {1, -1}, {0.1f, 1}, 0.2f, 2.35f * s, {1.235f, 1.35f}, {0, -1}, {1.235f, 1.55f}},
      // Beside the face: the corner disc decides, and the ball bounces diagonally.
      {"corner", {1.75f, -3}, {0, 1}, 0.5f, 4.15f, {1.75f, 1.15f}, {0.6f, -0.8f}, {1.45f, 1.55f}},
      {"corner head on",
       {-1, 0},
       {1, 1},
       0.5f,
       1.55f / k - 0.5f,
       {0.55f - 0.5f * k, 1.55f - 0.5f * k},
       {-k, -k},
       {0.55f, 1.55f}},
  };
  for (const CastCase& c : cases) ExpectHit(world, c, box);

  // Through the square corner of the box grown by the radius, but past the corner disc.
  EXPECT_FALSE(world.CircleCast({-0.1f, -0.9f}, 0.5f, {1, 1}, 20));
}

TEST(PhysicsWorldCastTest, DiscsAndEdges) {
  PhysicsWorld world;
  ShapeId disc = world.Add(CircleShape{{0, 5}, 0.5f}, 0, "Disc");
  ShapeId wall = world.Add(EdgeShape{{{-4.5f, -6}, {-4.5f, 8.5f}}}, 0, "Wall");
  ShapeId rod = world.Add(EdgeShape{{{10, 0}, {12, 0}}}, 0, "Rod");
  ShapeId hook = world.Add(EdgeShape{{{20, 3}, {22, 3}, {22, 5}}}, 0, "Hook");
  // Off centre, the two radii add up to 1 and the sideways offset is 0.6, so the centres meet 0.8
  // apart in height: 5 - 0.8 = 4.2.
  const CastCase discCases[] = {
      {"disc head on", {0, 0}, {0, 1}, 0.5f, 4, {0, 4}, {0, -1}, {0, 4.5f}},
      {"disc off centre", {0.6f, 0}, {0, 1}, 0.5f, 4.2f, {0.6f, 4.2f}, {0.6f, -0.8f}, {0.3f, 4.6f}},
      {"ray at disc", {0, 9}, {0, -2}, 0, 3.5f, {0, 5.5f}, {0, 1}, {0, 5.5f}},
  };
  for (const CastCase& c : discCases) ExpectHit(world, c, disc);
  const float root2 = std::sqrt(2.f);
  // An edge is solid from both sides, and its normal faces the side the cast comes from.
  const CastCase wallCases[] = {
      {"wall from inside", {-2, 0}, {-1, 0}, 0.2f, 2.3f, {-4.3f, 0}, {1, 0}, {-4.5f, 0}},
      {"wall from outside", {-6, 1}, {1, 0}, 0.2f, 1.3f, {-4.7f, 1}, {-1, 0}, {-4.5f, 1}},
      {"ray", {-2, 0}, {-1, -1}, 0, 2.5f * root2, {-4.5f, -2.5f}, {1, 0}, {-4.5f, -2.5f}},
  };
  for (const CastCase& c : wallCases) ExpectHit(world, c, wall);
  // The circle passes 0.3 above the rod's end at x = 12, so radius 0.5 meets the end point 0.4
  // beyond it, at 12.4.
  ExpectHit(world,
            {"end cap", {13, 0.3f}, {-1, 0}, 0.5f, 0.6f, {12.4f, 0.3f}, {0.8f, 0.6f}, {12, 0}},
            rod);
  ExpectHit(world, {"polyline", {25, 4}, {-1, 0}, 0.2f, 2.8f, {22.2f, 4}, {1, 0}, {22, 4}}, hook);
  EXPECT_FALSE(world.Raycast({10, 1}, {1, 0}, 20)) << "a ray parallel to an edge passes by";
}

TEST(PhysicsWorldCastTest, LengthLimitsTheCast) {
  PhysicsWorld world;
  world.Add(BoxShape{{0, 5}, {1, 1}});
  // The box's lower face is at y = 4, so the centre stops at 3.5. A cast of 3.4 falls short, while
  // one of exactly 3.5 still hits, with fraction 1.
  EXPECT_FALSE(world.CircleCast({0, 0}, 0.5f, {0, 1}, 3.4f));
  std::optional<CastHit> hit = world.CircleCast({0, 0}, 0.5f, {0, 1}, 3.5f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, kEps);
  EXPECT_NEAR(hit->fraction, 1.f, kEps);
}

TEST(PhysicsWorldCastTest, StartingInsideOrOverlapping) {
  PhysicsWorld world;
  ShapeId box = world.Add(BoxShape{{0, 0}, {1, 0.5f}});
  ShapeId square = world.Add(BoxShape{{10, 0}, {1, 1}});
  ShapeId disc = world.Add(CircleShape{{20, 0}, 1});
  ShapeId wall = world.Add(EdgeShape{{{30, -1}, {30, 1}}});
  // A cast starting in contact hits at distance 0, even when moving away, and `point` lies on the
  // surface rather than one radius from the centre. In the first case the top face is 0.2 away and
  // the right one 0.8, so the normal is up although the motion is to the right.
  const CastCase boxCases[] = {
      {"centre inside: nearest face",
       {0.2f, 0.3f},
       {1, 0},
       0.2f,
       0,
       {0.2f, 0.3f},
       {0, 1},
       {0.2f, 0.5f}},
      {"overlapping from outside, moving away",
       {1.1f, 0},
       {1, 0},
       0.2f,
       0,
       {1.1f, 0},
       {1, 0},
       {1, 0}},
      {"ray starting inside", {-0.9f, 0}, {1, 0}, 0, 0, {-0.9f, 0}, {-1, 0}, {-1, 0}},
  };
  for (const CastCase& c : boxCases) ExpectHit(world, c, box);
  // At the centre of a square every face is as near: the one facing back along the motion.
  ExpectHit(world, {"square centre", {10, 0}, {0, 1}, 0.2f, 0, {10, 0}, {0, -1}, {10, -1}}, square);
  // At a disc's centre there is no separation direction: back along the motion.
  ExpectHit(world, {"disc centre", {20, 0}, {1, 0}, 0.2f, 0, {20, 0}, {-1, 0}, {19, 0}}, disc);
  const CastCase wallCases[] = {
      {"overlapping a wall, moving away", {30.1f, 0}, {1, 0}, 0.2f, 0, {30.1f, 0}, {1, 0}, {30, 0}},
      // On the wall itself: the side the motion comes from.
      {"centre on the wall", {30, 0.5f}, {-1, 0.2f}, 0.2f, 0, {30, 0.5f}, {1, 0}, {30, 0.5f}},
  };
  for (const CastCase& c : wallCases) ExpectHit(world, c, wall);
}

TEST(PhysicsWorldCastTest, CastFromAContactCentreLeavesItsSurface) {
  // The guide line casts again from each contact centre (hit point + normal * radius) along
  // the reflected direction; that cast must not stop on the surface it starts against.
  PhysicsWorld world;
  ShapeId left = world.Add(EdgeShape{{{-4.5f, -6}, {-4.5f, 8.5f}}});
  ShapeId right = world.Add(EdgeShape{{{4.5f, -6}, {4.5f, 8.5f}}});
  ShapeId brick = world.Add(BoxShape{{0.3f, 3}, {0.45f, 0.45f}});
  world.Add(EdgeShape{{{-4.5f, 8.5f}, {4.5f, 8.5f}}});
  const float radius = 0.5f;
  // The slope is slight on purpose: a crossing between the walls is 8 long and climbs about 0.06,
  // so 40 bounces end near y = -3, well below the brick.
  Vector2 at{-1.7f, -5.5f};
  Vector2 direction{1.3f, 0.01f};
  // The default id must differ from every added shape's, or the check at bounce 0 could fail.
  ShapeId previous;
  for (int bounce = 0; bounce < 40; ++bounce) {
    std::optional<CastHit> hit = world.CircleCast(at, radius, direction, 20);
    ASSERT_TRUE(hit) << "bounce " << bounce;
    EXPECT_NE(hit->shape, previous) << "bounce " << bounce;
    EXPECT_GT(hit->distance, 1.f) << "bounce " << bounce;
    EXPECT_TRUE(hit->shape == left || hit->shape == right) << "bounce " << bounce;
    previous = hit->shape;
    // This centre is one radius from the wall, so rounding can leave it slightly overlapping.
    // Treating that as a start in contact would give distance 0 on the same wall.
    at = hit->point + hit->normal * radius;
    direction = Vector2::Reflect(direction.Normalized(), hit->normal);
  }

  // Off a brick corner, then on to the next collider.
  std::optional<CastHit> first = world.CircleCast({1.2f, -3}, radius, {0, 1}, 20);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->shape, brick);
  EXPECT_GT(first->normal.x, 0.1f);
  EXPECT_LT(first->normal.y, -0.1f);
  // The centre passes 0.45 right of the corner at (0.75, 2.55), giving a normal near (0.9, -0.44)
  // and a bounce near (0.78, 0.62), which meets the right wall before the ceiling.
  Vector2 bounced = Vector2::Reflect({0, 1}, first->normal);
  std::optional<CastHit> second =
      world.CircleCast(first->point + first->normal * radius, radius, bounced, 20);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->shape, right);
}

// The inner corners are at x = -0.05 and 0.05, both within reach of radius 0.2. Swapping the order
// of adding shows that the slot decides, not the side, and both searches must agree on it.
TEST(PhysicsWorldCastTest, EqualDistancesGoToTheLowestSlot) {
  // A ball going up between two bricks touches both corners at once.
  for (bool leftFirst : {true, false}) {
    PhysicsWorld world;
    ShapeId a = world.Add(BoxShape{{leftFirst ? -0.5f : 0.5f, 2}, {0.45f, 0.45f}});
    ShapeId b = world.Add(BoxShape{{leftFirst ? 0.5f : -0.5f, 2}, {0.45f, 0.45f}});
    ASSERT_LT(a.index, b.index);
    std::optional<CastHit> broad = world.CircleCast({0, 0}, 0.2f, {0, 1}, 20);
    std::optional<CastHit> naive = world.CircleCastNaive({0, 0}, 0.2f, {0, 1}, 20);
    ASSERT_TRUE(broad && naive);
    EXPECT_EQ(broad->shape, a);
    EXPECT_EQ(naive->shape, a);
  }
}

// Squaring 1e-30f underflows to zero in float, so the last check would fail if directions were
// rejected by their squared length.
TEST(PhysicsWorldCastTest, UnusableArgumentsLogAndMiss) {
  PhysicsWorld world;
  world.Add(BoxShape{{0, 5}, {1, 1}});
  const float nan = std::nanf("");
  const float inf = INFINITY;
  struct Bad {
    const char* name;
    Vector2 origin;
    Vector2 direction;
    float radius;
    float distance;
  };
  const Bad cases[] = {
      {"zero direction", {0, 0}, {0, 0}, 0.2f, 20},
      {"nan direction", {0, 0}, {nan, 1}, 0.2f, 20},
      {"infinite direction", {0, 0}, {0, inf}, 0.2f, 20},
      {"zero distance", {0, 0}, {0, 1}, 0.2f, 0},
      {"negative distance", {0, 0}, {0, 1}, 0.2f, -1},
      {"infinite distance", {0, 0}, {0, 1}, 0.2f, inf},
      {"nan distance", {0, 0}, {0, 1}, 0.2f, nan},
      {"zero radius", {0, 0}, {0, 1}, 0, 20},
      {"negative radius", {0, 0}, {0, 1}, -0.2f, 20},
      {"nan radius", {0, 0}, {0, 1}, nan, 20},
      {"nan origin", {nan, 0}, {0, 1}, 0.2f, 20},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case keeps the count exact: one line from CircleCast and one from
    // CircleCastAll.
    test::LogCapture log;
    EXPECT_FALSE(world.CircleCast(c.origin, c.radius, c.direction, c.distance));
    EXPECT_TRUE(world.CircleCastAll(c.origin, c.radius, c.direction, c.distance).empty());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].type, LogType::Warning);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(log.lines[0].message.rfind("[PhysicsWorld] CircleCast: ", 0), 0u)
        << log.lines[0].message;
  }
  test::LogCapture log;
  EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 20));
  EXPECT_EQ(log.lines.size(), 1u);
  // A tiny direction is still a direction.
  EXPECT_TRUE(world.Raycast({0, 0}, {0, 1e-30f}, 20));
}

}  // namespace
}  // namespace rb
