// A player who aims at random anywhere the gun accepts, volley after volley, until the level
// ends: the measure of how forgiving a level is. The same seed gives the same aims.
#pragma once

#include <cstdint>

#include "LevelRun.h"

namespace rb::sim {

// Plays the level started in `run` to its end; whether it was won.
bool PlayRandom(LevelRun& run, uint64_t seed);

// The share of `players` random players (seeds 1 to `players`) that win the level started in
// `run`, each playing in a forked copy of the world, `jobs` at a time; `run` is left untouched.
double RandomWinRate(LevelRun& run, int players, int jobs);

}  // namespace rb::sim
