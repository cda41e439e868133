// A cast passes most shapes over without sweeping them. Whatever it skips, its answer must be the
// very one the full sweep of every shape gives, to the last bit: the same shape, point, normal,
// centroid, distance and fraction. The casts here sit where a skipped shape would show: paths
// grazing the rounded corners of boxes, paths nearly along an axis, casts ending just short of
// or just past a shape, legs starting where the last one touched, and a board far from the
// origin where rounding is coarse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace rb {
namespace {

bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectIdentical(const std::optional<CastHit>& fast, const std::optional<CastHit>& full,
                     const char* what) {
  ASSERT_EQ(fast.has_value(), full.has_value()) << what;
  if (!fast) return;
  EXPECT_EQ(fast->shape, full->shape) << what;
  const float fastFields[] = {fast->point.x,    fast->point.y,    fast->normal.x, fast->normal.y,
                              fast->centroid.x, fast->centroid.y, fast->distance, fast->fraction};
  const float fullFields[] = {full->point.x,    full->point.y,    full->normal.x, full->normal.y,
                              full->centroid.x, full->centroid.y, full->distance, full->fraction};
  for (size_t k = 0; k < std::size(fastFields); ++k) {
    EXPECT_TRUE(SameBits(fastFields[k], fullFields[k]))
        << what << ": field " << k << " " << fastFields[k] << " vs " << fullFields[k];
  }
}

// Bricks of 0.9 at unit spacing, a disc and an edge among them, and four box walls, all scaled
// and moved by `offset`: `count` bricks stay below the few a cast tests one by one, more are
// found through the grid.
struct Board {
  PhysicsWorld world;
  std::vector<Vec2d> centres, halves;  // the boxes, for aiming at their corners
  float scale, radius;
  Vector2 offset;

  Board(int count, float scale_, Vector2 offset_) : scale(scale_), offset(offset_) {
    radius = 0.2f * scale;
    for (int k = 0; k < count; ++k) {
      Vector2 c = At({-4.f + static_cast<float>(k % 9), 1.f + static_cast<float>(k / 9)});
      if (k == 3) {
        world.Add(CircleShape{c, 0.4f * scale}, 8);
      } else if (k == 5) {
        world.Add(EdgeShape{{c, c + Vector2{0.7f, 0.3f} * scale}}, 8);
      } else {
        AddBox(c, Vector2{0.45f, 0.45f} * scale, 8);
      }
    }
    AddBox(At({-5.f, 1.25f}), Vector2{0.5f, 8.25f} * scale, 9);
    AddBox(At({5.f, 1.25f}), Vector2{0.5f, 8.25f} * scale, 9);
    AddBox(At({0, 9.f}), Vector2{5.5f, 0.5f} * scale, 9);
    AddBox(At({0, -6.5f}), Vector2{5.5f, 0.5f} * scale, 9);
  }
  Vector2 At(Vector2 p) const { return p * scale + offset; }
  void AddBox(Vector2 c, Vector2 h, int layer) {
    world.Add(BoxShape{c, h}, layer);
    centres.push_back({c.x, c.y});
    halves.push_back({h.x, h.y});
  }
  std::optional<CastHit> Fast(Vector2 o, float r, Vector2 d, float length, uint32_t mask) const {
    return r > 0 ? world.CircleCast(o, r, d, length, mask) : world.Raycast(o, d, length, mask);
  }
  std::optional<CastHit> Full(Vector2 o, float r, Vector2 d, float length, uint32_t mask) const {
    return r > 0 ? world.CircleCastNaive(o, r, d, length, mask)
                 : world.RaycastNaive(o, d, length, mask);
  }
};

struct Layout {
  const char* name;
  int bricks;
  float scale;
  Vector2 offset;
};

class PhysicsWorldExactTest : public ::testing::TestWithParam<Layout> {};

TEST_P(PhysicsWorldExactTest, SkippedShapesNeverChangeTheAnswer) {
  const Layout& layout = GetParam();
  Board board(layout.bricks, layout.scale, layout.offset);
  std::mt19937 rng(515);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  const float length = 20 * layout.scale;
  const float radii[] = {board.radius, 0.5f * layout.scale, 0.f};
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    const float r = radii[i % 3];
    const double angle = uniform(0, 2 * M_PI);
    Vec2d d{std::cos(angle), std::sin(angle)};
    if (i % 5 == 1) d = {uniform(-1e-7, 1e-7), i % 2 ? 1.0 : -1.0};  // nearly along an axis
    // Past a corner of some box, at the radius give or take a hair, from a little way back.
    const size_t box = static_cast<size_t>(uniform(0, static_cast<double>(board.centres.size())));
    const Vec2d c = board.centres[box], h = board.halves[box];
    const Vec2d corner{c.x + (uniform(0, 1) < 0.5 ? -h.x : h.x),
                       c.y + (uniform(0, 1) < 0.5 ? -h.y : h.y)};
    const double hair[] = {0, 1e-9, -1e-9, 1e-6, -1e-6, 1e-4};
    const double gap = (r + hair[i % 6] * layout.scale);
    const Vec2d side{-d.y, d.x};
    const double back = uniform(0.5, 4) * layout.scale;
    Vector2 origin{static_cast<float>(corner.x + side.x * gap - d.x * back),
                   static_cast<float>(corner.y + side.y * gap - d.y * back)};
    Vector2 direction{static_cast<float>(d.x), static_cast<float>(d.y)};
    const uint32_t mask = i % 7 == 0 ? (1u << 9) : kAllLayers;
    SCOPED_TRACE(i);
    // The cast, then one ending just short of its hit, then legs bouncing on from each contact.
    std::optional<CastHit> full = board.Full(origin, r, direction, length, mask);
    ExpectIdentical(board.Fast(origin, r, direction, length, mask), full, "cast");
    if (full && full->distance > 0) {
      for (float cut : {full->distance, std::nextafter(full->distance, 0.f)}) {
        ExpectIdentical(board.Fast(origin, r, direction, cut, mask),
                        board.Full(origin, r, direction, cut, mask), "cut short");
      }
    }
    for (int leg = 0; leg < 3 && full; ++leg) {
      ++hits;
      const Vector2 n = full->normal;
      const float along = direction.x * n.x + direction.y * n.y;
      direction = direction - n * (2 * along);
      origin = full->centroid;
      full = board.Full(origin, r, direction, length, mask);
      ExpectIdentical(board.Fast(origin, r, direction, length, mask), full, "bounce");
    }
  }
  EXPECT_GT(hits, 3000) << "the casts must mostly hit for the comparison to mean much";
}

// Legs that start against a face, a hair either side of touching it, of overlapping it by the
// contact slop and of the grown box's edge, along that face's span up to its very ends, and
// leave it, run along it or turn into it: where a cast passes a box over by its faces.
TEST(PhysicsWorldFaceTest, LegsStartingAtAFaceMatchTheFullSweep) {
  PhysicsWorld world;
  const Vec2d centres[] = {{-5, 1}, {0, 2}};  // a wall (listed apart) and a brick
  const Vec2d halves[] = {{0.5, 8}, {0.45, 0.45}};
  for (int k = 0; k < 2; ++k) {
    world.Add(BoxShape{{static_cast<float>(centres[k].x), static_cast<float>(centres[k].y)},
                       {static_cast<float>(halves[k].x), static_cast<float>(halves[k].y)}});
  }
  const float radii[] = {0.2f, 0.f};
  const double gaps[] = {0, -kContactSlop * 1.5, -kContactSlop, -kContactSlop / 2, -1e-7, 1e-7};
  const double spans[] = {-1, -0.999999, 0, 0.5, 1};
  const double turns[] = {0, 1e-7, -1e-7, 0.3, -0.3, 1.2, -1.2, M_PI / 2, -M_PI / 2, 2, -2};
  int casts = 0, hits = 0;
  for (int k = 0; k < 2; ++k) {
    for (int face = 0; face < 4; ++face) {
      const int axis = face / 2;
      const double side = face % 2 ? -1 : 1;
      const Vec2d out = axis == 0 ? Vec2d{side, 0} : Vec2d{0, side};
      const Vec2d across = axis == 0 ? Vec2d{0, 1} : Vec2d{1, 0};
      const double faceHalf = axis == 0 ? halves[k].x : halves[k].y;
      const double spanHalf = axis == 0 ? halves[k].y : halves[k].x;
      for (float r : radii) {
        for (double gap : gaps) {
          for (double span : spans) {
            const Vec2d at = centres[k] + out * (faceHalf + r + gap) + across * (span * spanHalf);
            const Vector2 nominal{static_cast<float>(at.x), static_cast<float>(at.y)};
            for (int step = -2; step <= 2; ++step) {
              // A few floats either way across the face, where the rounding decides.
              Vector2 origin = nominal;
              float& moved = axis == 0 ? origin.x : origin.y;
              for (int n = 0; n < std::abs(step); ++n)
                moved = std::nextafter(moved, step > 0 ? INFINITY : -INFINITY);
              for (double turn : turns) {
                const double a = std::atan2(out.y, out.x) + turn;
                Vector2 d{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
                if (turn == M_PI / 2 || turn == -M_PI / 2) {
                  d = axis == 0 ? Vector2{0, static_cast<float>(turn > 0 ? 1 : -1)}
                                : Vector2{static_cast<float>(turn > 0 ? -1 : 1), 0};
                }
                SCOPED_TRACE(testing::Message()
                             << "box " << k << " face " << face << " r " << r << " gap " << gap
                             << " span " << span << " step " << step << " turn " << turn);
                auto full = r > 0 ? world.CircleCastNaive(origin, r, d, 20)
                                  : world.RaycastNaive(origin, d, 20);
                ExpectIdentical(
                    r > 0 ? world.CircleCast(origin, r, d, 20) : world.Raycast(origin, d, 20), full,
                    "leg");
                ++casts;
                hits += full.has_value();
              }
            }
          }
        }
      }
    }
  }
  // Both kinds must be common, or the comparison means little.
  EXPECT_GT(hits, casts / 10);
  EXPECT_LT(hits, casts - casts / 10);
}

// A cast passes over every brick at once when its path stays clear of the box around them all.
// That box must follow every change to the bricks: each step below puts a brick where the box
// stood before it, or takes one away, and the casts fanning out from below must see it at once.
TEST(PhysicsWorldFewShapesTest, ChangesToTheBricksReachTheNextCast) {
  PhysicsWorld world;
  world.Add(BoxShape{{-5, 0}, {0.5f, 7}}, 9);
  world.Add(BoxShape{{5, 0}, {0.5f, 7}}, 9);
  world.Add(BoxShape{{0, 6.5f}, {5.5f, 0.5f}}, 9);
  world.Add(BoxShape{{0, -6.5f}, {5.5f, 0.5f}}, 9);
  const BoxShape brick{{-3, 4}, {0.45f, 0.45f}};
  const ShapeId first = world.Add(brick, 8);
  const ShapeId second = world.Add(BoxShape{{3, 4}, {0.45f, 0.45f}}, 8);
  ShapeId third;
  const uint32_t mask = ~(1u << 2);
  struct Step {
    const char* what;
    std::function<void()> change;
    bool reachesBricks;
  };
  const Step steps[] = {
      {"as built", [] {}, true},
      {"a brick added low down",
       [&] {
         third = world.Add(BoxShape{{0, -4}, {0.45f, 0.45f}}, 8);
       },
       true},
      {"a brick moved far down",
       [&] {
         world.Update(first, BoxShape{{-2, -5}, {0.45f, 0.45f}});
       },
       true},
      {"every brick switched off",
       [&] {
         for (ShapeId id : {first, second, third}) world.SetEnabled(id, false);
       },
       false},
      {"one switched on again", [&] { world.SetEnabled(first, true); }, true},
      {"that one put on a layer the casts leave out", [&] { world.SetLayer(first, 2); }, false},
      {"and back", [&] { world.SetLayer(first, 8); }, true},
      {"a disc added",
       [&] {
         world.Add(CircleShape{{2, -5}, 0.4f}, 8);
       },
       true},
      {"the brick removed", [&] { world.Remove(first); }, true},
  };
  for (const Step& step : steps) {
    step.change();
    SCOPED_TRACE(step.what);
    int bricks = 0;
    for (int k = 0; k <= 40; ++k) {
      const float angle = static_cast<float>(M_PI) * (0.05f + 0.9f * static_cast<float>(k) / 40);
      const Vector2 direction{std::cos(angle), std::sin(angle)};
      for (Vector2 origin : {Vector2{0, -5.8f}, Vector2{-4, -5.8f}, Vector2{4, -5.8f}}) {
        const std::optional<CastHit> full =
            world.CircleCastNaive(origin, 0.2f, direction, 20, mask);
        ExpectIdentical(world.CircleCast(origin, 0.2f, direction, 20, mask), full, "cast");
        bricks += full && full->layer == 8;
      }
    }
    EXPECT_EQ(bricks > 0, step.reachesBricks);
  }
}

// A cast passes over the walls of a side it moves away from while clear of them all. Legs start
// along every side's inner edge, from touching it to well clear, and head away, along it (both
// zeros) and into it, while the walls change: one moved in past the casters, a second wall
// behind another, one switched off, one on a layer the casts leave out, the walls spread so
// that some casters start outside the field, and a thin wall across the middle.
TEST(PhysicsWorldSidesTest, LegsFromEverySideMatchTheFullSweep) {
  PhysicsWorld world;
  const ShapeId left = world.Add(BoxShape{{-5, 1.25f}, {0.5f, 8.25f}}, 9);
  const ShapeId right = world.Add(BoxShape{{5, 1.25f}, {0.5f, 8.25f}}, 9);
  const ShapeId top = world.Add(BoxShape{{0, 9}, {5.5f, 0.5f}}, 9);
  const ShapeId bottom = world.Add(BoxShape{{0, -6.5f}, {5.5f, 0.5f}}, 9);
  world.Add(BoxShape{{1, 2}, {0.45f, 0.45f}}, 8);
  ShapeId extra;
  const std::function<void()> changes[] = {
      [] {},
      [&] {
        world.Update(left, BoxShape{{-3, 1.25f}, {0.5f, 8.25f}});
      },
      [&] {
        extra = world.Add(BoxShape{{-5.5f, 1.25f}, {0.5f, 9}}, 9);
      },
      [&] { world.SetEnabled(left, false); },
      [&] { world.SetLayer(top, 3); },
      [&] {
        world.SetEnabled(left, true);
        world.Update(right, BoxShape{{2, 1.25f}, {0.5f, 8.25f}});
        world.Update(bottom, BoxShape{{0, -3}, {5.5f, 0.5f}});
      },
      [&] {
        world.Update(extra, BoxShape{{0, 1}, {0.05f, 6}});
      },
  };
  const float radii[] = {0.2f, 0.f};
  const double gaps[] = {-2e-4, -kContactSlop, -1e-9, 0, 1e-9, 1e-7, 1e-3, 0.5, 2};
  const double spans[] = {-7, -0.3, 0, 3.7, 8};
  const Vector2 headings[] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                              {-0.f, 1},    {0, -0.f},     {1, -0.f},     {-1, 0.f},
                              {0.6f, 0.8f}, {-0.6f, 0.8f}, {0.6f, -0.8f}, {-0.6f, -0.8f},
                              {1, 1e-7f},   {1e-7f, -1}};
  const uint32_t mask = ~(1u << 3);
  int casts = 0, hits = 0;
  for (const auto& change : changes) {
    change();
    SCOPED_TRACE(casts);
    // The inner edges of the field as first built: after the changes, casters start on both
    // sides of walls that moved.
    const double edges[] = {-4.5, 4.5, -6, 8.5};
    for (int side = 0; side < 4; ++side) {
      const double inward = side % 2 ? -1 : 1;
      for (float r : radii) {
        for (double gap : gaps) {
          for (double span : spans) {
            const double across = edges[side] + inward * (r + gap);
            const Vector2 origin =
                side < 2 ? Vector2{static_cast<float>(across), static_cast<float>(span)}
                         : Vector2{static_cast<float>(span / 2), static_cast<float>(across)};
            for (Vector2 d : headings) {
              const auto full = r > 0 ? world.CircleCastNaive(origin, r, d, 30, mask)
                                      : world.RaycastNaive(origin, d, 30, mask);
              ExpectIdentical(r > 0 ? world.CircleCast(origin, r, d, 30, mask)
                                    : world.Raycast(origin, d, 30, mask),
                              full, "leg");
              ++casts;
              hits += full.has_value();
            }
          }
        }
      }
    }
  }
  EXPECT_GT(hits, casts / 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, PhysicsWorldExactTest,
                         ::testing::Values(Layout{"FewBricks", 12, 1, {0, 0}},
                                           Layout{"FullBoard", 63, 1, {0, 0}},
                                           Layout{"FarAndLarge", 63, 1000, {3e6f, -2e6f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rb
