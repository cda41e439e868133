// What `info` and `play` share: their common options, and a headless main scene with one level
// started in it, as the start popup would start it, or a classic game, as the mode list would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "platform/HeadlessRunner.h"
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
  bool classic = false;  // --mode classic
  // The first error the game logged while booting, to explain a refused level.
  std::string firstError;

  // Reads --level or --mode, --data, --seed, --store and --ads, boots the main scene and opens
  // the level's start popup (as the level list does; a new player's first level starts at
  // once) or starts the classic game (as the mode list does). False with a one-line reason in
  // `error` on bad arguments, bad level data or classic stages that cannot make a board.
  bool Open(const Options& options, std::string& error);

 private:
  int sink_ = -1;
};

// A world coordinate for output: floats carry noise past the fourth decimal.
double Rounded(float value);

// The option names every level command takes.
std::vector<std::string> LevelOptionNames();

}  // namespace rb::sim
