// The design of the generated levels: the difficulty curve they follow, the plan of each level
// (balls, rows, brick kinds, the kind it introduces) and the layouts drawn from a seed. Lives are
// written as weights and scaled by one hardness figure, which the generator tunes until the level
// sits on the curve.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rb::sim {

// One level as the level data holds it.
struct LevelCells {
  int balls = 0;
  std::vector<int> ids;     // nine a row, the top row first, ending with the three empty rows
  std::vector<int> values;  // the same shape

  int Rows() const { return static_cast<int>(ids.size()) / 9; }
  std::string IdText() const;
  std::string ValueText() const;
};

// Every tenth level is a peak, the one after it a rest.
enum class Beat { Normal, Peak, Rest };
Beat BeatOf(int level);

// The share of random players that should win `level` (0-based): about nine in ten over the first
// ten levels, falling to one in ten by level 300 and staying there, peaks harder and rests easier.
double TargetWinRate(int level);

// The level at which each brick kind first appears (ordinary colours, breakers, lasers, pickup).
struct KindDebut {
  int id;
  int level;
};
const std::vector<KindDebut>& KindDebuts();

struct LevelPlan {
  int level = 0;
  int balls = 0;
  int brickRows = 0;         // rows that hold bricks, at the top of the level
  int gapRows = 0;           // empty rows between the lowest bricks and the bottom
  double density = 0;        // share of the brick rows' cells that hold a brick
  int specials = 0;          // breakers, lasers and pickups placed among the bricks
  int debut = 0;             // the kind this level introduces; 0 for none
  std::vector<int> colours;  // ordinary kinds in use
  std::vector<int> kinds;    // special kinds that may be placed
};

// The plan of `level`, the same for the same seed.
LevelPlan PlanLevel(int level, uint64_t seed);

// Brick kinds and a life weight per cell (life = weight x hardness x balls, at least 1).
struct Layout {
  int balls = 0;
  std::vector<int> ids;
  std::vector<double> weights;
};
Layout DrawLayout(const LevelPlan& plan, uint64_t seed);

LevelCells Scale(const Layout& layout, double hardness);

}  // namespace rb::sim
