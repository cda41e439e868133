// The one seedable random source of the game: everything random draws from here, so one seed
// replays a whole run.
// Draws map the raw 64-bit engine output with our own arithmetic (no standard distributions),
// so a seed gives the same numbers with any standard library.
#pragma once

#include <cstdint>
#include <random>

namespace rb {

class Random {
 public:
  // Until seeded, a process starts from a seed of its own (see CurrentSeed to replay it).
  static void Seed(uint64_t seed);
  static uint64_t CurrentSeed();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static std::mt19937_64& Engine();

  // Uniform in [0, n); 0 when n is 0. Unbiased (rejects the short tail of the engine's range).
  static uint64_t Below(uint64_t n);
  // Uniform integer between a and b, both included, in either order.
  static int64_t Between(int64_t a, int64_t b);
  // Uniform in [0, 1) with 53 random bits.
  static double Fraction();
};

}  // namespace rb
