// Ball-leg casts on the board: the physics world's cast against a plain loop over every
// collider (a compact array of the same boxes, each swept exactly), in the same run. The summary
// at the end gives ns per cast for both and the world's share of the plain loop's time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace {

using rb::BoxShape;
using rb::PhysicsWorld;
using rb::ShapeId;
using rb::Vector2;

constexpr float kLeft = -4.5f, kRight = 4.5f, kBottom = -6.f, kTop = 6.f;
constexpr float kWall = 1.f;  // wall thickness
constexpr float kLength = 20;

// The plain loop's view of a collider: its bounds and its box, side by side in one array.
struct PlainBox {
  float minX, minY, maxX, maxY;
  rb::Vec2d center, half;
};

// 7 rows of 9 bricks of 0.9 x 0.9 at unit spacing, closed by four walls: boxes whose inner
// faces are the field's edges, the side walls covering the corners, as in the play field.
struct Board {
  PhysicsWorld world;
  std::vector<ShapeId> bricks;
  std::vector<PlainBox> boxes;  // every collider, for the plain loop

  void AddBox(BoxShape box, int layer, const char* tag, std::vector<ShapeId>* ids = nullptr) {
    ShapeId id = world.Add(box, layer, tag);
    if (ids) ids->push_back(id);
    boxes.push_back({box.center.x - box.halfSize.x,
                     box.center.y - box.halfSize.y,
                     box.center.x + box.halfSize.x,
                     box.center.y + box.halfSize.y,
                     {box.center.x, box.center.y},
                     {box.halfSize.x, box.halfSize.y}});
  }
  Board() {
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 9; ++column) {
        AddBox(BoxShape{{-4.f + column, -1.f + row}, {0.45f, 0.45f}}, 8, "Block", &bricks);
      }
    }
    const float midY = (kTop + kBottom) / 2, halfHeight = (kTop - kBottom) / 2 + kWall;
    AddBox(BoxShape{{kLeft - kWall / 2, midY}, {kWall / 2, halfHeight}}, 9, "Wall");
    AddBox(BoxShape{{kRight + kWall / 2, midY}, {kWall / 2, halfHeight}}, 9, "Wall");
    const float halfWidth = (kRight - kLeft) / 2 + kWall;
    AddBox(BoxShape{{0, kTop + kWall / 2}, {halfWidth, kWall / 2}}, 9, "Wall");
    AddBox(BoxShape{{0, kBottom - kWall / 2}, {halfWidth, kWall / 2}}, 9, "Wall Bottom");
  }
};

// The first contact by testing every box in turn: the path against the bounds grown by the
// radius first (slabs, in float), the exact sweep only for a box it may reach before the best so
// far. Ties go to the lower index, as in the world. -1 when nothing is hit.
int PlainLoopCast(const std::vector<PlainBox>& boxes, Vector2 origin, float radius,
                  Vector2 direction, rb::SweepHit& best) {
  const double length =
      std::sqrt(double(direction.x) * direction.x + double(direction.y) * direction.y);
  const rb::Sweep sweep = rb::MakeSweep(
      {origin.x, origin.y}, {direction.x / length, direction.y / length}, kLength, radius);
  const float ix = direction.x != 0 ? float(length / direction.x) : INFINITY;
  const float iy = direction.y != 0 ? float(length / direction.y) : INFINITY;
  const float pad = radius + 1e-3f;
  int found = -1;
  float bestT = kLength;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const PlainBox& box = boxes[i];
    const float ax = (box.minX - pad - origin.x) * ix, bx = (box.maxX + pad - origin.x) * ix;
    const float ay = (box.minY - pad - origin.y) * iy, by = (box.maxY + pad - origin.y) * iy;
    const float enter = std::max(std::min(ax, bx), std::min(ay, by));
    const float exit = std::min(std::max(ax, bx), std::max(ay, by));
    if (!(enter <= exit && exit >= 0 && enter <= bestT)) continue;
    rb::SweepHit hit;
    rb::Slabs slabs;
    if (rb::BoxSlabs(sweep, box.center, box.half, INFINITY, slabs) &&
        rb::SweepBoxInSlabsInline(sweep, box.center, box.half, slabs, hit) &&
        (found < 0 || hit.t < best.t)) {
      best = hit;
      bestT = static_cast<float>(hit.t) + 1e-3f;
      found = static_cast<int>(i);
    }
  }
  return found;
}

Board& TheBoard() {
  static Board board;
  return board;
}

struct Leg {
  Vector2 origin, direction;
};

// Random points of the board where a ball of this radius fits (a leg never starts inside a
// brick), with random directions; the same for every run.
const std::vector<Leg>& Legs(float radius) {
  static std::map<float, std::vector<Leg>> cache;
  auto& legs = cache[radius];
  if (!legs.empty()) return legs;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(kLeft + radius, kRight - radius);
  std::uniform_real_distribution<float> y(kBottom + radius, kTop - radius);
  std::uniform_real_distribution<float> angle(0, 2 * rb::Mathf::PI);
  while (legs.size() < 4096) {
    Vector2 origin{x(rng), y(rng)};
    if (!TheBoard().world.OverlapCircle(origin, radius).empty()) continue;
    float a = angle(rng);
    legs.push_back({origin, {std::cos(a), std::sin(a)}});
  }
  return legs;
}

void WorldCast(benchmark::State& state) {
  const float radius = static_cast<float>(state.range(0)) / 10;
  const PhysicsWorld& world = TheBoard().world;
  const std::vector<Leg>& legs = Legs(radius);
  size_t i = 0;
  for (auto _ : state) {
    const Leg& leg = legs[i++ & (legs.size() - 1)];
    auto hit = world.CircleCast(leg.origin, radius, leg.direction, kLength);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorldCast)->Name("CircleCast/world")->Arg(2)->Arg(5);

void PlainLoop(benchmark::State& state) {
  const float radius = static_cast<float>(state.range(0)) / 10;
  const std::vector<PlainBox>& boxes = TheBoard().boxes;
  const std::vector<Leg>& legs = Legs(radius);
  size_t i = 0;
  for (auto _ : state) {
    const Leg& leg = legs[i++ & (legs.size() - 1)];
    rb::SweepHit hit;
    int found = PlainLoopCast(boxes, leg.origin, radius, leg.direction, hit);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainLoop)->Name("CircleCast/plain")->Arg(2)->Arg(5);

// One tween step of the whole board sliding down: every brick moves a little.
void BoardSlideStep(benchmark::State& state) {
  Board board;
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 1 ? 0 : offset + 0.02f;
    for (size_t k = 0; k < board.bricks.size(); ++k) {
      Vector2 center{-4.f + static_cast<float>(k % 9), -1.f + static_cast<float>(k / 9) - offset};
      board.world.Update(board.bricks[k], BoxShape{center, {0.45f, 0.45f}});
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(board.bricks.size()));
}
BENCHMARK(BoardSlideStep);

// The console output, plus the grid's speed-up over the naive sweep for each radius.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The fastest repetition stands for the benchmark: on a busy machine the others measure
    // the neighbours too.
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      auto [it, added] = times_.emplace(run.run_name.str(), run.GetAdjustedCPUTime());
      if (!added) it->second = std::min(it->second, run.GetAdjustedCPUTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* arg : {"2", "5"}) {
      auto world = times_.find(std::string("CircleCast/world/") + arg);
      auto plain = times_.find(std::string("CircleCast/plain/") + arg);
      if (world == times_.end() || plain == times_.end()) continue;
      std::printf(
          "radius 0.%s: world %.1f ns per cast, plain loop %.1f ns per cast, the world "
          "takes %.0f%% of the plain loop's time\n",
          arg, world->second, plain->second, 100 * world->second / plain->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

// Both casts must give the same answer on every leg, or the comparison means nothing.
bool CastsAgree() {
  for (float radius : {0.2f, 0.5f}) {
    for (const Leg& leg : Legs(radius)) {
      rb::SweepHit plain;
      const int index = PlainLoopCast(TheBoard().boxes, leg.origin, radius, leg.direction, plain);
      auto hit = TheBoard().world.CircleCast(leg.origin, radius, leg.direction, kLength);
      if (!hit || index < 0 || hit->shape.index != static_cast<uint32_t>(index) ||
          hit->distance != static_cast<float>(plain.t)) {
        std::fprintf(stderr, "the world and the plain loop disagree from (%g, %g)\n", leg.origin.x,
                     leg.origin.y);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!CastsAgree()) return 1;
  // Unless told otherwise: ten short repetitions of each, interleaved, so both casts meet the
  // same load.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=10",
              interleave = "--benchmark_enable_random_interleaving=true",
              minTime = "--benchmark_min_time=0.1";
  bool told = false;
  for (int i = 1; i < argc; ++i)
    told |= std::string(argv[i]).starts_with("--benchmark_repetitions");
  if (!told) {
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
    args.push_back(minTime.data());
  }
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
