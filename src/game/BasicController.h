// The level-mode rules: the combo score, the star thresholds and the stars of a win, the
// feature introduction before the first turn and the start boosters' marks.
#pragma once

#include "game/GameController.h"

namespace rb {

class BasicController : public GameController {
 public:
  static constexpr int kStepScore = 10;
  static constexpr int kBoosterMarks = 3;
  static constexpr int kBoosterTries = 100;

  explicit BasicController(rb::GamesSystem* gamesSystem);

  int BlockCount() const { return blockCount; }
  int CStepScore() const { return cStepScore; }
  int NumberBreak() const { return numberBreak; }

  void Initialize() override {}
  void OnShoot() override {}
  void CheckWinWave() override {}
  void DoShowPerfect() override {}
  void SetMatrixBoard(const BlockMatrix& blocks) override;
  // The k-th counted brick broken in a turn earns 10 x k.
  void AddScore(BlockTarget* target) override;
  void OnBoardChanged() override;
  void Win() override;
  void BeforeStartGame(std::function<void()> onClose) override;

  // Marks up to three normal bricks; the number marked.
  int UseBoosterThunder();
  int UseBoosterMissile();
  int UseBoosterLaser();

  int GetNumberStar() const;
  void UpdateBlockCount();
  void InitStarScore();
  // The star factor of level `c` (0-based).
  static int StarFactor(int c);
  void ShowFeatureIntroduction(std::function<void()> onClose);

 private:
  enum class Mark { Thunder, Missile, Laser };
  int UseBooster(Mark mark);

  int blockCount = 0;
  int numberBreak = 0;
  int cStepScore = kStepScore;
};

}  // namespace rb
