// Drives one play of the main scene from code, as a player would through the start popup (or
// the mode list) and the gun: start a level or a classic game, fire a volley along a direction,
// wait for the turn to end, read the outcome. The headless tools, the whole-turn tests and the
// turn benchmark share it.
#pragma once

#include <functional>
#include <string>

#include "core/SharedTypes.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace rb {

class BasicController;
class ClassicController;
class GameController;
class GameLoader;
class GamesSystem;
class Gun;

enum class LevelOutcome { Playing, Win, Loss, Revive };

const char* OutcomeName(LevelOutcome outcome);  // "unfinished", "win", "loss", "revive"
const char* GameStateName(GameState state);     // "None", "Playing", ...

class LevelSession {
 public:
  // Listens for the end of the play from now on; the main scene must be loaded.
  LevelSession();
  ~LevelSession();
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  // What the start popup and its play button do for `level` (0-based): the level becomes the
  // profile's current one, the board is built, play starts and the gun is armed. False, with
  // the reason in `error`, when the scene lacks a part or the level is refused.
  bool Start(int level, std::string* error = nullptr);
  // What the mode list does for the classic mode (and the result popup before it, which gives
  // the play its revive back): the generated board is built and the gun armed. False, with the
  // reason in `error`, when the scene lacks a part or the classic stages are refused.
  bool StartClassic(std::string* error = nullptr);

  // Aims along `direction` (world, from the gun) and releases, as a finger would. False when the
  // gun would fire nothing: not armed, balls still out, or the aim's first contact lies on or
  // below the bottom line.
  bool Fire(Vector2 direction);

  // The gun is armed again after a board change, or the play has ended.
  bool TurnOver() const;
  // Steps frames with `step` until the turn is over; false when `maxFrames` ran out first.
  bool RunTurn(const std::function<void()>& step, int maxFrames);

  // What the undo powerup does to the board and the gun (without its price): the turn reset,
  // the gun's undo, the rules' undo, and the gun armed again 0.2 s of real time later.
  void Undo();

  LevelOutcome Outcome() const;
  // The level score, or in the classic mode the turns completed.
  int Score() const;
  // The classic best score.
  int Best() const;
  int Stars() const;  // the stars of a win; 0 otherwise
  int NextVolley() const;
  int ShownCountedBricks() const;
  bool Warning() const;  // the lowest row stands on the warning line
  GameState State() const;
  int Turns() const { return turns_; }

  Gun* gun() const;
  GamesSystem* system() const;
  GameLoader* loader() const;
  // The current rules; the level mode's and the classic mode's, null in the other mode.
  GameController* controller() const;
  BasicController* rules() const;
  ClassicController* classic() const;

 private:
  // Found once and kept: searching the scene every frame would cost more than the turn.
  mutable Handle<Gun> gun_;
  mutable Handle<GamesSystem> system_;
  bool played_ = false;  // a play was started through this session
  bool won_ = false;
  bool lost_ = false;
  int turns_ = 0;
};

}  // namespace rb
