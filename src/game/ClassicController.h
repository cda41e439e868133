// The classic-mode rules: a board of 200 generated rows built when the play starts, no points
// for bricks, and a score that is the number of turns survived, kept as the player's best.
#pragma once

#include <string>

#include "game/GameController.h"

namespace rb {

class ClassicModeData;

class ClassicController : public GameController {
 public:
  static constexpr float kCanMoveDelay = 1.f;  // real seconds before the board may move
  // What the player is told when the classic stages cannot make a board.
  static constexpr const char* kRefusedNotice = "Classic mode is not available right now";

  explicit ClassicController(rb::GamesSystem* gamesSystem);
  ~ClassicController() override;

  // The turns completed in this play: the score.
  int CLevel() const { return cLevel; }

  void Initialize() override {}
  void OnShoot() override {}
  void CheckWinWave() override {}
  void DoShowPerfect() override {}
  // Bricks give no points in this mode.
  void AddScore(BlockTarget* /*target*/) override {}
  // Builds the generated board and starts the play; refused (nothing built, the gun disarmed)
  // when the stages cannot make a board.
  void StartGame() override;
  // The board change, then the score grows by one and the best follows it.
  void LoadBoard() override;

  // The stages in use (the asset "ClassicModeData").
  static ClassicModeData* Data();
  // Whether a classic play can start. When not, the reason goes to the log (and `error`), and
  // the player gets the notice line; callers open the mode only on true.
  static bool CanOpen(std::string* error = nullptr);

 private:
  int cLevel = 0;
};

}  // namespace rb
