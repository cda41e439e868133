// Proving a shipped sort level: A* with the solver's lower bound against breadth-first search
// over the same canonical states, in the same run. The summary gives the time and the states
// of each and how many times faster the lower bound makes the proof.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "core/DataAsset.h"
#include "sort/BrickSortLoader.h"
#include "sort/SortLevelCheck.h"
#include "sort/SortSolver.h"

namespace {

// Levels with two spare tubes, 4 to 9 colours, where breadth-first search still ends.
constexpr int kLevels[] = {20, 40, 70, 110, 160, 220};

const rb::SortTubeLists& Tubes(int level) {
  static std::map<int, rb::SortTubeLists> cache;
  auto it = cache.find(level);
  if (it != cache.end()) return it->second;
  static auto loader = rb::LoadDataAsset<rb::BrickSortLoader>("BrickSortLoader");
  return cache[level] = *rb::CheckSortLevel(*loader, level).tubes;
}

std::map<std::pair<bool, int>, std::pair<double, size_t>> g_results;  // ns, states

template <bool kLowerBound>
void Prove(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const rb::SortTubeLists& tubes = Tubes(level);
  rb::SortSolver solver;
  solver.lowerBound = kLowerBound;
  size_t states = 0;
  for (auto _ : state) {
    const rb::SortSolution solution = solver.Solve(tubes);
    states = solution.states;
    benchmark::DoNotOptimize(solution.moves);
  }
  state.counters["states"] = static_cast<double>(states);
  g_results[{kLowerBound, level}] = {0, states};
}

void Levels(benchmark::internal::Benchmark* b) {
  for (int level : kLevels) b->Arg(level);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(Prove<true>)->Name("SortProve/astar")->Apply(Levels);
BENCHMARK(Prove<false>)->Name("SortProve/breadthFirst")->Apply(Levels);

class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool astar = run.benchmark_name().find("astar") != std::string::npos;
      const int level = std::stoi(run.benchmark_name().substr(run.benchmark_name().rfind('/') + 1));
      g_results[{astar, level}].first = run.GetAdjustedRealTime();
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Summary reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nlevel  A* ms  states   breadth-first ms  states   A* faster\n");
  for (int level : kLevels) {
    auto a = g_results[{true, level}], b = g_results[{false, level}];
    if (a.first <= 0 || b.first <= 0) continue;
    std::printf("%5d %6.3f %7zu %18.3f %7zu %10.1fx\n", level, a.first, a.second, b.first, b.second,
                b.first / a.first);
  }
  benchmark::Shutdown();
  return 0;
}
