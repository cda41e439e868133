// What the level commands share: their common options, a headless main scene with one level
// started in it as the start popup would start it (or a classic game, as the mode list would),
// and the lines they print.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "platform/ads/SimulatedAds.h"
#include "scenes/LevelSession.h"

namespace rb {
class SqliteStore;
}

namespace rb::sim {

struct LevelRun {
  LevelRun();
  ~LevelRun();

  std::unique_ptr<SqliteStore> store;  // --store FILE; a memory store otherwise
  std::unique_ptr<HeadlessRunner> runner;
  std::unique_ptr<LevelSession> session;
  int level = 0;
  bool classic = false;              // --mode classic
  AdsMode adsMode = AdsMode::Ready;  // --ads
  int64_t nowTicks = 0;              // --now; the run's fixed local time unless set
  // The first error the game logged while booting, to explain a refused level.
  std::string firstError;

  // Reads --level or --mode, --data, --seed, --store and --ads, boots the main scene and opens
  // the level's start popup (as the level list does; a new player's first level starts at
  // once) or starts the classic game (as the mode list does). False with a one-line reason in
  // `error` on bad arguments, bad level data or classic stages that cannot make a board.
  bool Open(const Options& options, std::string& error);
  // Boots the main scene with `seed` and starts `level` of the level data in use (the shipped
  // data, a --data folder, or data set with LoadResource::SetInstance). False with a one-line
  // reason in `error` when the level is out of range or refused.
  bool Start(int level, uint64_t seed, std::string& error);
  // At the revive offer: declines it, as a player without revives does, and lets the loss
  // settle.
  void DeclineRevive();
  // One frame of the game.
  void Step() { runner->Step(); }

 private:
  int sink_ = -1;
};

// A world coordinate for output: floats carry noise past the fourth decimal.
double Rounded(float value);

// --data DIR, when given: the data comes from DIR, which must hold a readable `asset` file
// ("mapdata" gives mapdata.json). False with `error` otherwise.
bool UseDataOption(const Options& options, std::string& error,
                   const std::string& asset = "mapdata");

// The option names every level command takes.
std::vector<std::string> LevelOptionNames();

// The line a level command prints after turn `turn`: score (and the best, in a classic game),
// next volley, bricks left, state and warning ("fired": false when the aim fired nothing,
// "recalled": true when the volley was called back).
Json TurnLine(int turn, const LevelSession& session, bool fired, bool recalled = false,
              bool classic = false);
// The line a level command prints at the end: result, score, stars (the best, in a classic
// game) and turns played.
Json ResultLine(const LevelSession& session, bool classic = false);

}  // namespace rb::sim
