// The review of one level that verify-levels prints and the level generator tunes by: does the
// bot win it (proven by replaying its aims from the start), in how many turns and with how many
// stars, and how many of a fixed set of random players win it.
#pragma once

#include <string>

#include "platform/Json.h"

namespace rb::sim {

struct LevelReview {
  static constexpr int kRandomPlayers = 20;

  int level = 0;
  bool winnable = false;  // the bot's aims, replayed from the start, win the level
  int botTurns = 0;
  int botStars = 0;
  int botScore = 0;
  double randomWinRate = 0;  // share of the random players that win
  int balls = 0;
  int bricks = 0;     // counted bricks
  std::string aims;   // the bot's --aim arguments
  std::string error;  // why the level could not be played at all

  // {"level":..,"winnable":..,"bot_turns":..,"bot_stars":..,"random_win_rate":..,"balls":..,
  // "bricks":..,"bot_score":..} and "error" when there is one.
  Json ToJson() const;
};

// Reviews `level` of the level data in use (shipped, a --data folder, or set in code). Runs in
// this process and its forked children, `jobs` of them at a time.
LevelReview ReviewLevel(int level, int jobs);

}  // namespace rb::sim
