/*
 * Estimates how often blind aiming wins a level. Each player fires random volleys from its own
 * seeded draws until the level is decided, a volley cannot be fired or finished, or the turn limit
 * is reached. The win rate runs such players in forks, since a game changes the run it plays on.
 */
#include "RandomPlayer.h"

#include <cmath>

#include "Draws.h"
#include "Forked.h"
#include "game/GamesSystem.h"

namespace rb::sim {
namespace {

constexpr double kLowestDegrees = 3;
constexpr double kHighestDegrees = 177;
constexpr int kDrawsPerVolley = 100;  // aims drawn before giving up on a board that fires none
constexpr int kMaxTurns = 300;
// A volley still running after a minute of game time is called back, as a player would.
constexpr int kTurnFrames = 60 * 60;
constexpr int kRecallFrames = 60 * 10;

}  // namespace

bool PlayRandom(LevelRun& run, uint64_t seed) {
  LevelSession& session = *run.session;
  Draws draws{seed};
  auto step = [&run] { run.Step(); };
  for (int turn = 0; turn < kMaxTurns && session.Outcome() == LevelOutcome::Playing; ++turn) {
    bool fired = false;
    for (int d = 0; d < kDrawsPerVolley && !fired; ++d) {
      // A draw of 0.5 gives 3 + 174 * 0.5 = 90 degrees, direction (0, 1).
      const double degrees = kLowestDegrees + (kHighestDegrees - kLowestDegrees) * draws.Next();
      const double radians = degrees * 3.14159265358979323846 / 180.0;
      fired = session.Fire(
          {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))});
    }
    if (!fired) return false;
    if (!session.RunTurn(step, kTurnFrames)) {
      if (GamesSystem* system = session.system()) system->RevokeBall();
      if (!session.RunTurn(step, kRecallFrames)) return false;
    }
  }
  // Still playing after kMaxTurns counts as not won.
  return session.Outcome() == LevelOutcome::Win;
}

double RandomWinRate(LevelRun& run, int players, int jobs) {
  if (players <= 0) return 0;
  auto results = RunForked(players, jobs, [&run](int i) {
    return PlayRandom(run, static_cast<uint64_t>(i) + 1) ? std::string("1") : std::string("0");
  });
  int wins = 0;
  // A fork without a result counts as a loss, as the divisor stays `players`.
  for (const auto& result : results) wins += result && *result == "1";
  return static_cast<double>(wins) / players;
}

}  // namespace rb::sim
