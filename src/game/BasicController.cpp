// Level-mode rules: combo score, star thresholds, stars of a win, start boosters.
#include "game/BasicController.h"

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/RulesLinks.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {
namespace {

// Without a resource manager the level reads as 0, so the thresholds use StarFactor(0), which is
// 2.
int ProfileLevel() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->PlayerInfo().cLevel : 0;
}

}  // namespace

BasicController::BasicController(rb::GamesSystem* gamesSystem) : GameController(gamesSystem) {
  Initialize();
}

// Score and combo start over with each board. UpdateBlockCount comes last because it reads
// matrixBoard, which the base call is given the new blocks for.
void BasicController::SetMatrixBoard(const BlockMatrix& blocks) {
  GameController::SetMatrixBoard(blocks);
  currentScore = 0;
  preScore = 0;
  numberBreak = 0;
  UpdateBlockCount();
}

void BasicController::UpdateBlockCount() {
  blockCount = 0;
  for (int i = 0; i < matrixBoard.Rows(); ++i)
    for (int j = 0; j < matrixBoard.Columns(); ++j)
      if (BlockTarget* b = BlockAt(i, j); b && b->IsBlock()) ++blockCount;
  InitStarScore();
}

// The factor is not monotone: it climbs within each group of five levels and drops at the next.
// Level 4 gives 0 + 4 + 2 = 6, level 5 gives 1 + 0 + 2 = 3. From 50 on it cycles through 12 to 16.
int BasicController::StarFactor(int c) {
  if (c >= 50) return c % 5 + 12;
  return c / 5 + c % 5 + 2;
}

void BasicController::InitStarScore() {
  // With 40 bricks at level 7 the factor is 1 + 2 + 2 = 5, so star3 is 40 * 5 * 5 = 1000 and star2
  // is 700.
  star3 = blockCount * StarFactor(ProfileLevel()) * 5;
  star2 = Mathf::RoundToInt(static_cast<float>(star3) * 0.7f);
}

// A win earns at least one star. A score equal to a threshold reaches it, and a board that counted
// no bricks has both thresholds at 0, which gives 3.
int BasicController::GetNumberStar() const {
  if (currentScore >= star3) return 3;
  if (currentScore < star2) return 1;
  return 2;
}

// Three counted bricks in one turn add 10 + 20 + 30 = 60. Types from RowLaser to ExtraBall return
// before the count, so they neither score nor raise the combo.
void BasicController::AddScore(BlockTarget* target) {
  if (!target) return;
  const int type = target->BlockType();
  if (type >= BlockId::RowLaser && type <= BlockId::ExtraBall) return;
  ++numberBreak;
  cStepScore = numberBreak * kStepScore;
  currentScore += cStepScore;
  EventDispatcher::Instance().Dispatch(
      EventKey::ScoreChangedParam{cStepScore, currentScore, target});
}

void BasicController::OnBoardChanged() {
  GameController::OnBoardChanged();
  numberBreak = 0;
}

void BasicController::Win() {
  const int stars = GetNumberStar();
  if (ResourceManager* resources = ResourceManager::instance())
    resources->PlayerInfo().GetCurrentLevelSave().AddStar(stars, resources->Inventory());
  EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::GetStart, stars});
  RulesLinks::userInput.Call(&IUserInput::SetUserInput, false);
  GameController::Win();
}

// The callback is moved only in the second call, since both steps need it.
void BasicController::BeforeStartGame(std::function<void()> onClose) {
  GameController::BeforeStartGame(onClose);
  ShowFeatureIntroduction(std::move(onClose));
}

// An empty slot makes Call return false, so onClose runs at once and the start is not held up.
// When Show returns true, this method leaves onClose to it.
void BasicController::ShowFeatureIntroduction(std::function<void()> onClose) {
  if (RulesLinks::featureIntroduction.Call(&IFeatureIntroduction::Show, ProfileLevel(), onClose))
    return;
  if (onClose) onClose();
}

int BasicController::UseBoosterThunder() {
  return UseBooster(Mark::Thunder);
}
int BasicController::UseBoosterMissile() {
  return UseBooster(Mark::Missile);
}
int BasicController::UseBoosterLaser() {
  return UseBooster(Mark::Laser);
}

// Draws random cells until three bricks are marked or 100 draws are used, so a board with few
// suitable bricks can return fewer than three. A rejected draw still uses up a try.
int BasicController::UseBooster(Mark mark) {
  const int side = matrixBoard.Rows();
  if (side <= 0) return 0;
  int marked = 0;
  for (int tries = 0; tries < kBoosterTries && marked < kBoosterMarks; ++tries) {
    const int row = static_cast<int>(Random::Below(side));
    const int col = static_cast<int>(Random::Below(side));
    BlockTarget* b = BlockAt(row, col);
    if (!b || b->BlockType() != BlockId::Normal || b->IsBooster()) continue;
    // The first mark must land on a brick that passes CanHitDam; later marks may go to any normal
    // brick. If no brick passes, the result is 0.
    if (marked == 0 && !b->CanHitDam()) continue;
    switch (mark) {
      case Mark::Thunder:
        b->TurnOnThunder(true);
        break;
      case Mark::Missile:
        b->TurnOnMissile(true);
        break;
      case Mark::Laser:
        b->TurnOnLaser(true);
        break;
    }
    ++marked;
  }
  return marked;
}

}  // namespace rb
