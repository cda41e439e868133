// The rules object of one play: the board matrix, the score and star thresholds, the end-of-turn
// questions (won? lost? warning?) and every effect that reaches several bricks at once (breaker
// areas, laser beams, bomb, bottom-row removal, revive clearance, undo).
#pragma once

#include <functional>

#include "board/BoardMatrix.h"
#include "platform/Math.h"

namespace rb {

class BlockTarget;
class GamesSystem;

class GameController {
 public:
  // Loss check: the first shown brick (not a pickup) below this local y decides.
  static constexpr float kWarningBelowY = -2.f;
  static constexpr float kLossBelowY = -3.f;
  static constexpr float kReviveClearBelowY = -1.f;
  static constexpr float kWinDelay = 2.f;      // real seconds before the result popup
  static constexpr float kReviveDelay = 1.5f;  // real seconds before the win check

  // Stores the owner. Subclasses call Initialize() in their own constructor.
  explicit GameController(rb::GamesSystem* gamesSystem) : gamesSystem(gamesSystem) {}
  virtual ~GameController() = default;
  // The rules of the play in progress: the state machine's current controller, or null.
  static GameController* Current();
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;

  bool CanShoot() const { return canShot; }
  int Star2() const { return star2; }
  int Star3() const { return star3; }
  int GetChipGain() const { return numberGain; }
  int PreScore() const { return preScore; }
  int CurrentScore() const { return currentScore; }
  int MaxHPInLevel() const { return maxHPInLevel; }
  const BlockMatrix& MatrixBoard() const { return matrixBoard; }
  int MaxX() const { return maxX; }
  int MaxY() const { return maxY; }
  rb::GamesSystem* GamesSystem() const { return gamesSystem; }

  virtual void Initialize() = 0;
  virtual void OnShoot() = 0;
  virtual void OnUndo();
  virtual void UsePowerupBomb();
  virtual void UsePowerupMoreBall() {}
  virtual void UsePowerupBottomRemove();
  virtual void UsePowerupShield() {}
  virtual void OnBoardChanged() {}
  // 0: nothing low, 2: warning, 1: loss.
  virtual int CheckLosable() const;
  virtual bool IsLose() const { return false; }
  // No shown counted brick left in rows 0 to maxX - 1.
  virtual bool IsWin() const;
  // No counted brick with life left anywhere, shown or hidden.
  virtual bool AllBrickBreak() const;
  virtual void Lose();
  virtual void Win();
  virtual void Pause() {}
  virtual void Resume() {}
  virtual void Revive();
  virtual void Revoke();
  virtual void StartGame() {}
  virtual void BeforeStartGame(std::function<void()> onClose);
  virtual void BeforeEndGame() {}
  // Ends the turn: dispatches OnBoardChanged.
  virtual void LoadBoard();
  // Revive clearance: shown bricks below local y -1 are destroyed for good.
  virtual void RemoveBlock();
  virtual void CheckWinWave() = 0;
  virtual void AddScore(BlockTarget* target) = 0;
  virtual void ShowWarningLose(bool status);
  virtual void DoShowPerfect() = 0;
  virtual void CheckAutoRevokeBall();
  virtual void SetMatrixBoard(const BlockMatrix& blocks);
  // Breaker areas: 7 row, 8 column, 9 both, 10 the 3 x 3 around (row, col).
  virtual void TakeDamageKO(int type, int row = 0, int col = 0);
  // Laser beams from the brick at (thisX, thisY): type 0 row and column, 1 row, 2 column.
  virtual void TakeDamageLaser(int type, int row = 0, int col = 0, int thisX = 0, int thisY = 0,
                               bool attackMe = true);
  virtual void EndSeasonGame() {}
  virtual void QuitGame() {}
  virtual void ChangeBallIngame();

  // The lowest matrix row from 1 up to maxX that holds a shown brick; 0 when none does.
  int FindBottomIndex() const;
  // Undo snapshot: the score and every brick's life and position.
  void SavePreState();

  // Damage of the bomb on a brick of `life`: 1 for life 1, else life x 0.35 rounded half to even.
  static int BombDamage(int life);
  // The brick in a cell, null when empty, outside the matrix or gone.
  BlockTarget* BlockAt(int row, int col) const;
  // Any shown counted brick left in rows 0 to maxX - 1.
  bool HasShownCountedBrick() const;

 protected:
  // Every brick of rows 0 to maxX - 1, columns 0 to maxY - 1, row by row from the bottom.
  template <class F>
  void ForEachBrick(F&& f) const {
    for (int i = 0; i < maxX; ++i)
      for (int j = 0; j < maxY; ++j)
        if (BlockTarget* b = BlockAt(i, j)) f(b, i, j);
  }
  void KnockOutRow(int row);
  void KnockOutColumn(int col);
  // The laser's beam over one row or column, skipping the source.
  void LaserRow(int row, int thisY);
  void LaserColumn(int col, int thisX);
  Vector3 WorldPositionOf(int row, int col) const;

  rb::GamesSystem* gamesSystem = nullptr;
  bool canShot = false;
  int star2 = 0;
  int star3 = 0;
  int maxX = 0;
  int maxY = 0;
  int numberGain = 0;
  int preScore = 0;
  int currentScore = 0;
  int maxHPInLevel = 10;
  BlockMatrix matrixBoard;

 private:
  bool IsShownCountedBrick(int row, int col) const;

  // The cell (row * maxY + column) where HasShownCountedBrick found one last time.
  mutable int lastShownCell_ = 0;
};

}  // namespace rb
