// The grid walk is the broad phase's promise: every cell a swept circle can touch is visited,
// once, and before the walk says it is safe to stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/physics/UniformGrid.h"

namespace rb {
namespace {

constexpr int kSide = 10;  // cells of 1 x 1 over [-5, 5] x [-5, 5]

Aabb CellBox(uint32_t cell) {
  double x = -5.0 + cell % kSide, y = -5.0 + cell / kSide;
  return {{x, y}, {x + 1, y + 1}};
}

// Distance from the segment a-b to the closed square.
double Distance(Vec2d a, Vec2d b, const Aabb& box) {
  Vec2d centre = (box.min + box.max) * 0.5, half = (box.max - box.min) * 0.5;
  if (SegmentTouchesBox(a, b, centre, half)) return 0;
  double best = INFINITY;
  for (Vec2d end : {a, b})
    best = std::min(best, Length(end - ClosestPointOnBox(end, centre, half)));
  for (Vec2d corner :
       {box.min, box.max, Vec2d{box.min.x, box.max.y}, Vec2d{box.max.x, box.min.y}}) {
    best = std::min(best, Length(corner - ClosestPointOnSegment(corner, a, b)));
  }
  return best;
}

TEST(UniformGridTest, WalkVisitsEveryTouchedCellOnceAndInTime) {
  UniformGrid grid(1.0);
  grid.Reset({{-5, -5}, {5, 5}});
  std::mt19937 rng(99);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  const double reaches[] = {0, 0.2, 0.5, 0.999, 1.7};
  for (int i = 0; i < 3000; ++i) {
    double angle = uniform(0, 2 * std::numbers::pi);
    // Now and then exactly along an axis.
    if (i % 10 == 0) angle = (i / 10 % 4) * std::numbers::pi / 2;
    Sweep sweep = MakeSweep({uniform(-8, 8), uniform(-8, 8)}, {std::cos(angle), std::sin(angle)},
                            uniform(0.05, 15), 0);
    const double reach = reaches[i % 5];
    std::vector<uint32_t> visited;
    std::vector<int> seenAt(kSide * kSide, -1);
    struct Ask {
      double t;
      size_t visitedSoFar;
    };
    std::vector<Ask> asks;
    grid.Walk(
        sweep, reach,
        [&](uint32_t cell) {
          ASSERT_LT(cell, uint32_t(kSide * kSide));
          EXPECT_EQ(seenAt[cell], -1) << "cell " << cell << " visited twice, cast " << i;
          seenAt[cell] = static_cast<int>(visited.size());
          visited.push_back(cell);
        },
        [&](double t) {
          asks.push_back({t, visited.size()});
          return false;
        });
    const Vec2d from = sweep.origin, to = sweep.origin + sweep.dir * sweep.maxT;
    for (uint32_t cell = 0; cell < uint32_t(kSide * kSide); ++cell) {
      if (Distance(from, to, CellBox(cell)) > reach - 1e-9) continue;
      ASSERT_NE(seenAt[cell], -1) << "cell " << cell << " missed, cast " << i << " reach " << reach;
      // Visited before any ask whose t lies past the cell's first contact.
      for (const Ask& ask : asks) {
        double t = std::min(ask.t, sweep.maxT);
        if (t <= 0) continue;
        if (Distance(from, sweep.origin + sweep.dir * t, CellBox(cell)) > reach - 1e-9) continue;
        EXPECT_LT(seenAt[cell], static_cast<int>(ask.visitedSoFar))
            << "cell " << cell << " came after done(" << ask.t << "), cast " << i;
      }
    }
  }
}

TEST(UniformGridTest, SegmentCellsCoverTheSegment) {
  UniformGrid grid(1.0);
  grid.Reset({{-5, -5}, {5, 5}});
  struct Case {
    Vec2d a, b;
    size_t cells;  // exactly the cells the segment crosses, with a pad far below a cell
  };
  const Case cases[] = {
      {{-4.5, -4.5}, {-4.5, 4.5}, 10},  // a wall along a column
      {{-4.5, 0.5}, {4.5, 0.5}, 10},    // across a row
      {{-4.5, -4.6}, {4.5, 4.4}, 19},   // a diagonal: a staircase, not the bounding box
      {{0.5, 0.5}, {0.5, 0.5}, 1},      // a point
      {{20, 20}, {30, 30}, 0},          // off the grid
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> cells;
    grid.CellsOfSegment(c.a, c.b, 1e-3, cells);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    EXPECT_EQ(cells.size(), c.cells) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
  }
}

}  // namespace
}  // namespace rb
