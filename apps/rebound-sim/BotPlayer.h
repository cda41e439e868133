// The bot: plays a started level with aims a player could make, choosing each volley by trying
// every route the guide line can show to the end of the turn, in forked copies of the world, and
// keeping the one that leaves the best board (optionally looking one more turn ahead). Every aim it
// plays is the exact text it prints, so `rebound-sim play` replays its play move for move.
#pragma once

#include <string>
#include <vector>

#include "LevelRun.h"
#include "platform/Json.h"

namespace rb::sim {

struct BotBudget {
  double sweep = 0.5;  // degrees between two traced aims of the sweep for routes
  int refine = 3;      // the best routes tried again a little to either side
  int beam = 0;        // the best of them looked one more turn ahead (0: none)
  int jobs = 1;        // forked copies running at once
  int maxTurns = 300;  // a level ends long before this: its bricks come down
};

struct BotTurn {
  std::string aim;  // "X,Y", as --aim takes it
  Json line;        // the turn line `play` prints for it
};

struct BotPlay {
  std::vector<BotTurn> turns;
  LevelOutcome outcome = LevelOutcome::Playing;
  int score = 0;
  int stars = 0;
  bool Won() const { return outcome == LevelOutcome::Win; }
};

// Plays the level started in `run` until it is won or lost.
BotPlay PlayBot(LevelRun& run, const BotBudget& budget);

// Plays `level` from its start with growing budgets until one wins: a quick greedy search first
// (it wins nearly every shipped level), then a finer one that looks a turn ahead. Returns the first
// win, or the last try. `run` is left holding the world of the play returned; false with `error`
// when the level does not start.
bool SolveLevel(LevelRun& run, int level, uint64_t seed, int jobs, BotPlay& play,
                std::string& error);

// The `--aim X,Y ...` arguments that replay `play`.
std::string AimArguments(const BotPlay& play);

}  // namespace rb::sim
