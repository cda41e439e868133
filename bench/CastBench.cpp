// Ball-leg casts on the board: the grid against testing every collider, in the same run.
// The summary at the end gives ns per cast for both and how many times faster the grid is.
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
using rb::EdgeShape;
using rb::PhysicsWorld;
using rb::ShapeId;
using rb::Vector2;

constexpr float kLeft = -4.5f, kRight = 4.5f, kBottom = -6.f, kTop = 8.5f;
constexpr float kLength = 20;

// 7 rows of 9 bricks of 0.9 x 0.9 at unit spacing, closed by four walls.
struct Board {
  PhysicsWorld world;
  std::vector<ShapeId> bricks;
  Board() {
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 9; ++column) {
        bricks.push_back(
            world.Add(BoxShape{{-4.f + column, 1.f + row}, {0.45f, 0.45f}}, 8, "Block"));
      }
    }
    world.Add(EdgeShape{{{kLeft, kBottom}, {kLeft, kTop}}}, 9, "Wall");
    world.Add(EdgeShape{{{kRight, kBottom}, {kRight, kTop}}}, 9, "Wall");
    world.Add(EdgeShape{{{kLeft, kTop}, {kRight, kTop}}}, 9, "Wall");
    world.Add(EdgeShape{{{kLeft, kBottom}, {kRight, kBottom}}}, 9, "Wall Bottom");
  }
};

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

template <bool kNaive>
void CircleCast(benchmark::State& state) {
  const float radius = static_cast<float>(state.range(0)) / 10;
  const PhysicsWorld& world = TheBoard().world;
  const std::vector<Leg>& legs = Legs(radius);
  size_t i = 0;
  for (auto _ : state) {
    const Leg& leg = legs[i++ & (legs.size() - 1)];
    auto hit = kNaive ? world.CircleCastNaive(leg.origin, radius, leg.direction, kLength)
                      : world.CircleCast(leg.origin, radius, leg.direction, kLength);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CircleCast<false>)->Name("CircleCast/grid")->Arg(2)->Arg(5);
BENCHMARK(CircleCast<true>)->Name("CircleCast/naive")->Arg(2)->Arg(5);

// One tween step of the whole board sliding down: every brick moves a little.
void BoardSlideStep(benchmark::State& state) {
  Board board;
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 1 ? 0 : offset + 0.02f;
    for (size_t k = 0; k < board.bricks.size(); ++k) {
      Vector2 center{-4.f + static_cast<float>(k % 9), 1.f + static_cast<float>(k / 9) - offset};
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
    // With repetitions, the median stands for the benchmark; otherwise its only run.
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) {
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* arg : {"2", "5"}) {
      auto grid = times_.find(std::string("CircleCast/grid/") + arg);
      auto naive = times_.find(std::string("CircleCast/naive/") + arg);
      if (grid == times_.end() || naive == times_.end()) continue;
      std::printf("radius 0.%s: grid %.1f ns per cast, naive %.1f ns per cast, grid %.2fx faster\n",
                  arg, grid->second, naive->second, naive->second / grid->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
