// Generating one level on the curve: layouts are drawn from the seed and each one's hardness is
// tuned until the random players win it as often as the curve asks; a layout the bot cannot prove
// winnable, or that the game refuses, is drawn again. Deterministic: the same seed and the same
// game give the same level.
#pragma once

#include <cstdint>
#include <string>

#include "LevelDesign.h"
#include "LevelReview.h"

namespace rb::sim {

struct GeneratedLevel {
  LevelCells cells;
  LevelReview review;  // the verifier's review of the level as generated
  double target = 0;   // the random win rate the curve asks for
  double hardness = 0;
  int attempts = 0;  // layouts drawn
};

// Generates `level`; false when no layout drawn could be proven winnable. Progress lines go to
// `trace` when given.
bool GenerateLevel(int level, uint64_t seed, GeneratedLevel& out, std::string* trace = nullptr);

// Makes `cells` the level data in use, as level number `level`.
void InstallLevel(const LevelCells& cells, int level);

}  // namespace rb::sim
