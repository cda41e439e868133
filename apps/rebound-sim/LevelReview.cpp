/*
 * Boots a level, measures how often random players win it, then has the bot solve it and replays
 * the bot's aims. The level counts as winnable only if that replay wins with the same score and
 * turn count. A failed start or solve returns the review as filled so far, the rest at defaults.
 */
#include "LevelReview.h"

#include <cmath>

#include "Aim.h"
#include "BotPlayer.h"
#include "RandomPlayer.h"
#include "game/BasicController.h"
#include "shooting/Gun.h"

namespace rb::sim {
namespace {

// The bot's play, from a fresh start, as `rebound-sim play` replays it.
bool Replays(LevelRun& run, int level, const BotPlay& play) {
  std::string error;
  if (!run.Start(level, 0, error)) return false;
  LevelSession& session = *run.session;
  for (const BotTurn& turn : play.turns) {
    Vector2 aim;
    if (!ParseAim(turn.aim, aim) || !session.Fire(aim)) return false;
    if (!session.RunTurn([&run] { run.Step(); }, 60 * 60 * 10)) return false;
    // An outcome reached before the last recorded aim still fails the check below, since Turns()
    // then falls short of play.turns.size().
    if (session.Outcome() != LevelOutcome::Playing) break;
  }
  return session.Outcome() == LevelOutcome::Win && session.Score() == play.score &&
         session.Turns() == static_cast<int>(play.turns.size());
}

}  // namespace

Json LevelReview::ToJson() const {
  Json line = Json::object();
  line["level"] = level;
  line["winnable"] = winnable;
  line["bot_turns"] = botTurns;
  line["bot_stars"] = botStars;
  line["random_win_rate"] = std::round(randomWinRate * 1000) / 1000;
  line["balls"] = balls;
  line["bricks"] = bricks;
  line["bot_score"] = botScore;
  if (!error.empty()) line["error"] = error;
  return line;
}

LevelReview ReviewLevel(int level, int jobs) {
  LevelReview review;
  review.level = level;
  LevelRun run;
  if (!run.Start(level, 0, review.error)) return review;
  review.balls = run.session->NextVolley();
  if (const BasicController* rules = run.session->rules()) review.bricks = rules->BlockCount();
  review.randomWinRate = RandomWinRate(run, LevelReview::kRandomPlayers, jobs);

  BotPlay play;
  if (!SolveLevel(run, level, 0, jobs, play, review.error)) return review;
  review.botTurns = static_cast<int>(play.turns.size());
  review.botScore = play.score;
  review.aims = AimArguments(play);
  // Without a confirmed win, botTurns, botScore and aims keep the bot's figures while botStars
  // stays 0.
  if (play.Won() && Replays(run, level, play)) {
    review.winnable = true;
    review.botStars = play.stars;
  }
  return review;
}

}  // namespace rb::sim
