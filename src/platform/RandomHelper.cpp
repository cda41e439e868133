// The non-template picks of RandomHelper.
#include "platform/RandomHelper.h"

#include <string>

#include "platform/Debug.h"

namespace rb {
namespace {

// Weights are percentages: with {20, 30}, r from 1 to 20 gives index 0, 21 to 50 gives 1, and 51
// to 100 gives -1.
template <class W>
int FirstRunningSumReaching(const std::vector<W>& weights) {
  const int64_t r = Random::Between(1, 100);
  double sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // As r is at least 1, a zero weight is never picked.
    if (sum >= r) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

bool RandomHelper::RandomWithProbability(double p) {
  // The draw is whole, so a p of 12.5 passes as often as 12.
  return p >= Random::Between(1, 100);
}

bool RandomHelper::RandomWithPercent(double p) {
  // Here fractions of a percent count, unlike in RandomWithProbability.
  return p >= Random::Fraction() * 100;
}

int RandomHelper::RandomWithPercent(const std::vector<int>& weights) {
  return FirstRunningSumReaching(weights);
}

int RandomHelper::RandomWithPercent(const std::vector<float>& weights) {
  return FirstRunningSumReaching(weights);
}

int RandomHelper::RandomInRange(IntRange range) {
  // The draw lies between two ints, so the cast loses nothing.
  return static_cast<int>(Random::Between(range.start, range.end));
}

float RandomHelper::RandomInRange(FloatRange range) {
  return Random::Range(range.start, range.end);
}

void RandomHelper::WarnLengthMismatch(std::size_t length, std::size_t length1) {
  Debug::LogWarning("[RandomHelper] Shuffle of two arrays of different lengths (" +
                    std::to_string(length) + " and " + std::to_string(length1) + ")");
}

}  // namespace rb
