#include "LevelGenerator.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "Draws.h"
#include "LevelRun.h"
#include "RandomPlayer.h"
#include "board/LoadResource.h"

namespace rb::sim {
namespace {

// Layouts drawn for a level: the best of the first few, more only while none is proven.
constexpr int kAttempts = 4;
constexpr int kMaxAttempts = 16;
constexpr int kTuningSteps = 7;
constexpr double kEasiest = 0.04;  // hardness bounds: lives of 4% and of 500% of the balls
constexpr double kHardest = 5.0;
// Close enough to the curve: one random player in twenty either way.
constexpr double kCloseEnough = 0.051;

double RandomRate(const Layout& layout, double hardness, int level) {
  InstallLevel(Scale(layout, hardness), level);
  LevelRun run;
  std::string error;
  if (!run.Start(level, 0, error)) return -1;
  return RandomWinRate(run, LevelReview::kRandomPlayers, 1);
}

void Trace(std::string* trace, const char* format, double a, double b, double c = 0) {
  if (!trace) return;
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c);
  *trace += line;
}

double Gap(const GeneratedLevel& g) {
  return std::abs(g.review.randomWinRate - g.target);
}

// Better: proven first, then on the curve, then three stars, then closer to the curve.
bool Better(const GeneratedLevel& a, const GeneratedLevel& b) {
  if (a.review.winnable != b.review.winnable) return a.review.winnable;
  const bool aClose = Gap(a) <= kCloseEnough, bClose = Gap(b) <= kCloseEnough;
  if (aClose != bClose) return aClose;
  const bool a3 = a.review.botStars == 3, b3 = b.review.botStars == 3;
  if (a3 != b3) return a3;
  return Gap(a) < Gap(b);
}

}  // namespace

void InstallLevel(const LevelCells& cells, int level) {
  auto data = std::make_shared<LoadResource>();
  data->dataID.assign(level + 1, cells.IdText());
  data->dataValue.assign(level + 1, cells.ValueText());
  data->dataBallCount.assign(level + 1, cells.balls);
  LoadResource::SetInstance(data);
}

bool GenerateLevel(int level, uint64_t seed, GeneratedLevel& out, std::string* trace) {
  const LevelPlan plan = PlanLevel(level, seed);
  const double target = TargetWinRate(level);
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    if (attempt >= kAttempts && out.review.winnable) break;
    const Layout layout =
        DrawLayout(plan, MixSeed(seed, static_cast<uint64_t>(level) * 64 + attempt + 1));
    // Bisection on the logarithm of the hardness: harder when the random players win too often.
    double lo = std::log(kEasiest), hi = std::log(kHardest);
    double bestHardness = kEasiest, bestGap = 2;
    for (int step = 0; step < kTuningSteps; ++step) {
      const double mid = (lo + hi) / 2, hardness = std::exp(mid);
      const double rate = RandomRate(layout, hardness, level);
      Trace(trace, "level %.0f: hardness %.3f: random %.2f\n", level, hardness, rate);
      const double gap = std::abs(rate - target);
      if (gap < bestGap - 1e-9 || (std::abs(gap - bestGap) < 1e-9 && hardness > bestHardness)) {
        bestGap = gap;
        bestHardness = hardness;
      }
      (rate > target ? lo : hi) = mid;
    }
    GeneratedLevel candidate;
    candidate.cells = Scale(layout, bestHardness);
    candidate.target = target;
    candidate.hardness = bestHardness;
    candidate.attempts = attempt + 1;
    InstallLevel(candidate.cells, level);
    candidate.review = ReviewLevel(level, 1);
    Trace(trace, "level %.0f: proven %.0f, stars %.0f\n", level, candidate.review.winnable,
          candidate.review.botStars);
    if (attempt == 0 || Better(candidate, out)) out = candidate;
    if (out.review.winnable && out.review.botStars == 3 && Gap(out) <= kCloseEnough) break;
  }
  return out.review.winnable;
}

}  // namespace rb::sim
