// The game's random source: one mt19937_64 and plain integer mappings of its output.
#include "platform/Random.h"

#include <algorithm>

namespace rb {
namespace {

struct RandomState {
  uint64_t seed;
  std::mt19937_64 engine;
  RandomState() : seed(FreshSeed()), engine(seed) {}
  static uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
  }
};

RandomState& State() {
  static RandomState state;
  return state;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  State().seed = seed;
  State().engine.seed(seed);
}

uint64_t Random::CurrentSeed() {
  return State().seed;
}

std::mt19937_64& Random::Engine() {
  return State().engine;
}

uint64_t Random::Below(uint64_t n) {
  if (n == 0) return 0;
  // 2^64 mod n: the values below it would make the low residues more likely.
  const uint64_t threshold = (0 - n) % n;
  for (;;) {
    uint64_t x = Engine()();
    if (x >= threshold) return x % n;
  }
}

int64_t Random::Between(int64_t a, int64_t b) {
  if (b < a) std::swap(a, b);
  const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
  const uint64_t offset = span == UINT64_MAX ? Engine()() : Below(span + 1);
  return static_cast<int64_t>(static_cast<uint64_t>(a) + offset);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return static_cast<int>(Between(minInclusive, static_cast<int64_t>(maxExclusive) - 1));
}

float Random::Value() {
  // 24 bits, divided so that both 0 and 1 can come out.
  return static_cast<float>(static_cast<double>(Engine()() >> 40) / 16777215.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
  double lo = minInclusive, hi = maxInclusive;
  double v = lo + (hi - lo) * Value();
  return static_cast<float>(std::clamp(v, std::min(lo, hi), std::max(lo, hi)));
}

double Random::Fraction() {
  return static_cast<double>(Engine()() >> 11) * 0x1.0p-53;
}

}  // namespace rb
