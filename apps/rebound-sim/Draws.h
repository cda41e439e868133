// A small seeded random source for the tools (splitmix64): the same seed gives the same draws on
// every machine, and it shares no state with the game's own random source.
#pragma once

#include <cstdint>

namespace rb::sim {

struct Draws {
  uint64_t state = 0;

  uint64_t Bits() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Next() { return static_cast<double>(Bits() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [from, to).
  double Range(double from, double to) { return from + (to - from) * Next(); }
  // Uniform whole number in [0, count).
  int Below(int count) { return count > 0 ? static_cast<int>(Next() * count) : 0; }
  bool Chance(double p) { return Next() < p; }
};

// A seed for part `part` of the draws of `seed`: different parts draw independently.
inline uint64_t MixSeed(uint64_t seed, uint64_t part) {
  Draws d{seed ^ (part * 0xD1B54A32D192ED03ull)};
  return d.Bits();
}

}  // namespace rb::sim
