// The board-wide rules shared by both modes: end-of-turn checks, area and beam damage, powerup
// board effects, revive clearance, recall and undo.
#include "game/GameController.h"

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/GamesSystem.h"
#include "game/PlayLinks.h"
#include "game/RulesLinks.h"
#include "platform/Math.h"
#include "platform/tween/Tweens.h"
#include "shooting/Gun.h"
#include "shooting/ShootingLinks.h"

namespace rb {
namespace {

// Takes null, so the result of BlockAt can be passed in directly: an empty cell counts as not
// shown.
bool Shown(const BlockTarget* b) {
  return b && b->CanHitDam();
}

// The beams of `brick`; each beam plays the laser sound.
void PlayBeams(LaserDirection direction, BlockTarget* brick) {
  // A missing brick only drops the effect; the sound plays all the same. The two-way direction
  // plays it twice, once for each beam.
  if (brick) RulesLinks::effects.Call(&IRulesEffects::PlayLaserEffect, direction, brick);
  RulesLinks::Play(RulesSounds::Laser);
  if (direction == LaserDirection::VerticalAndHorzirontal) RulesLinks::Play(RulesSounds::Laser);
}

}  // namespace

// Asks whether the system exists before reaching for its instance. Null can therefore mean no
// system, or a system with no controller yet, and callers have to check.
GameController* GameController::Current() {
  if (!rb::GamesSystem::Initialized()) return nullptr;
  return rb::GamesSystem::Instance()->gameController();
}

BlockTarget* GameController::BlockAt(int row, int col) const {
  return CellAt(matrixBoard, row, col);
}

// Sets the limits most loops use: rows 0 to maxX - 1 and columns 0 to maxY - 1. A length of 9 with
// 81 cells gives maxY 9 and maxX 81 / 9 - 1 = 8, so row 8 lies outside those loops. An empty
// matrix skips the division and leaves both limits at 0.
void GameController::SetMatrixBoard(const BlockMatrix& blocks) {
  matrixBoard = blocks;
  maxY = blocks.GetLength(0);
  maxX = maxY > 0 ? blocks.Count() / maxY - 1 : 0;
}

// An empty cell gives the zero vector, which cannot be told apart from a brick standing at the
// origin.
Vector3 GameController::WorldPositionOf(int row, int col) const {
  BlockTarget* b = BlockAt(row, col);
  return b ? b->transform().position() : Vector3::zero();
}

bool GameController::IsShownCountedBrick(int row, int col) const {
  BlockTarget* b = BlockAt(row, col);
  return Shown(b) && b->IsBlock();
}

bool GameController::HasShownCountedBrick() const {
  // Asked after every break. The counted bricks sit together and break one after another, so
  // the search starts at the cell where it found one last time and goes round every cell once.
  const int cells = maxX * maxY;
  if (cells <= 0) return false;
  // The stored cell may come from a larger board, so one past the end falls back to 0. It only
  // decides where the search begins, never the answer. With maxY 9, cell 20 resumes at row 2,
  // column 2.
  const int start = lastShownCell_ < cells ? lastShownCell_ : 0;
  int row = start / maxY;
  int col = start % maxY;
  for (int n = 0; n < cells; ++n) {
    if (IsShownCountedBrick(row, col)) {
      lastShownCell_ = row * maxY + col;
      return true;
    }
    // Steps along the row, then to the next row, and from the last row back to row 0, so the cells
    // before the start are searched too.
    if (++col == maxY) {
      col = 0;
      if (++row == maxX) row = 0;
    }
  }
  return false;
}

bool GameController::IsWin() const {
  return !HasShownCountedBrick();
}

// Walks the whole matrix by Rows() and Columns() rather than maxX and maxY, so a living brick in a
// row the win check does not reach still counts.
bool GameController::AllBrickBreak() const {
  for (int i = 0; i < matrixBoard.Rows(); ++i)
    for (int j = 0; j < matrixBoard.Columns(); ++j)
      if (BlockTarget* b = BlockAt(i, j); b && b->IsBlock() && b->CurrentHP() > 0) return false;
  return true;
}

int GameController::CheckLosable() const {
  for (int i = 0; i < maxX; ++i) {
    for (int j = 0; j < maxY; ++j) {
      BlockTarget* b = BlockAt(i, j);
      // Extra-ball pickups may sink below the line without a warning or a loss.
      if (!Shown(b) || b->BlockType() == BlockId::ExtraBall) continue;
      const float y = b->transform().localPosition().y;
      // The first low brick ends the scan, so the answer relies on row 0 being the lowest. A brick
      // at -2.5 gives 2 and one at -3.2 gives 1; exactly -3 is still a warning, and exactly -2 is
      // not low at all.
      if (y < kWarningBelowY) return y < kLossBelowY ? 1 : 2;
    }
  }
  return 0;
}

void GameController::ShowWarningLose(bool status) {
  RulesLinks::effects.Call(&IRulesEffects::PlayWarningEffect, status);
}

void GameController::LoadBoard() {
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
}

// The gun is disarmed first so that no shot can be fired while the popup is pending. The delayed
// call captures nothing from this object, so it can still run if the controller has been destroyed
// by then.
void GameController::Win() {
  PlayLinks::gun.Call(&IGunControl::SetCanShoot, false);
  EventDispatcher::Instance().Dispatch(EventKey::OnWinGame);
  RulesLinks::Play(RulesSounds::Success);
  Tweens::DelayedCall(kWinDelay, [] {
    RulesLinks::resultPopup.Call(&IResultPopup::ShowResult, true);
    RulesLinks::userInput.Call(&IUserInput::SetUserInput, true);
  });
}

// Unlike a win, the result is shown at once, before the lose event goes out.
void GameController::Lose() {
  PlayLinks::gun.Call(&IGunControl::SetCanShoot, false);
  RulesLinks::resultPopup.Call(&IResultPopup::ShowResult, false);
  EventDispatcher::Instance().Dispatch(EventKey::OnLoseGame);
  RulesLinks::Play(RulesSounds::Fail);
}

void GameController::Revive() {
  ShowWarningLose(false);
  RemoveBlock();
  // Through the owner: the delayed check must not outlive the scene's controllers.
  Handle<rb::GamesSystem> owner = gamesSystem;
  // The handle gives null once the system is gone, and the check then does nothing. Going through
  // the system rather than this object also applies its guard against winning twice and sets its
  // state.
  Tweens::DelayedCall(kReviveDelay, [owner] {
    if (rb::GamesSystem* system = owner.get())
      if (system->IsWin()) system->Win();
  });
}

// Damage equal to the current life finishes a brick whatever its life. Pickups are cleared too,
// since nothing here asks for a counted brick. SetCannotUndo keeps a later undo from bringing the
// brick back below the line.
void GameController::RemoveBlock() {
  ForEachBrick([](BlockTarget* b, int, int) {
    if (!Shown(b) || b->transform().localPosition().y >= kReviveClearBelowY) return;
    b->TakeDamage(b->CurrentHP());
    b->SetCannotUndo();
  });
}

void GameController::Revoke() {
  if (Gun::Initialized()) Gun::Instance()->RevokeAllBall(0, true);
  ShootingLinks::panel.Call(&IGunPanel::ShowSpeedup, false);
}

// Once no shown counted brick is left, the balls still in flight have nothing to hit and are
// called back early.
void GameController::CheckAutoRevokeBall() {
  if (!HasShownCountedBrick()) Revoke();
}

// There is one snapshot, and each call overwrites the last, so undo goes back a single step. The
// full matrix is walked, here and in OnUndo, so bricks in rows beyond maxX are saved and restored
// as well.
void GameController::SavePreState() {
  preScore = currentScore;
  for (int i = 0; i < matrixBoard.Rows(); ++i)
    for (int j = 0; j < matrixBoard.Columns(); ++j)
      if (BlockTarget* b = BlockAt(i, j)) b->SavePreState();
}

void GameController::OnUndo() {
  currentScore = preScore;
  for (int i = 0; i < matrixBoard.Rows(); ++i)
    for (int j = 0; j < matrixBoard.Columns(); ++j)
      if (BlockTarget* b = BlockAt(i, j)) b->Undo();
}

// Life 1 needs its own case: 0.35 would round to 0 and the brick would survive every bomb. Life 2
// gives 0.7, which rounds to 1.
int GameController::BombDamage(int life) {
  if (life == 1) return 1;
  // In single precision, as the tuned values were: 10 gives 3.5, which rounds to 4.
  return Mathf::RoundToInt(static_cast<float>(life) * 0.35f);
}

void GameController::UsePowerupBomb() {
  ForEachBrick([](BlockTarget* b, int, int) {
    if (!Shown(b) || !b->IsBlock()) return;
    b->PlayWhiteEffect();
    // The damage follows the life left, so repeated bombs weaken: a brick of 10 loses 4, then 2 of
    // its remaining 6.
    b->TakeDamage(BombDamage(b->CurrentHP()));
  });
}

// Row 0 is not searched, which frees 0 to mean that nothing was found. The search includes row
// maxX, one row further than ForEachBrick goes.
int GameController::FindBottomIndex() const {
  for (int i = 1; i <= maxX; ++i)
    for (int j = 0; j < maxY; ++j)
      if (Shown(BlockAt(i, j))) return i;
  return 0;
}

// Removes pickups along with counted bricks. The beam is drawn from the last column hit, and that
// cell is read again after the damage because its brick may be gone; in that case no beam is
// shown.
void GameController::UsePowerupBottomRemove() {
  const int b = FindBottomIndex();
  int lastColumn = 0;
  for (int j = 0; j < maxY; ++j) {
    BlockTarget* brick = BlockAt(b, j);
    if (!Shown(brick)) continue;
    lastColumn = j;
    brick->TakeDamage(brick->CurrentHP());
  }
  if (BlockTarget* at = BlockAt(b, lastColumn))
    RulesLinks::effects.Call(&IRulesEffects::PlayLaserEffect, LaserDirection::Horzirontal, at);
}

void GameController::KnockOutRow(int row) {
  for (int j = 0; j < maxY; ++j)
    if (BlockTarget* b = BlockAt(row, j); Shown(b) && b->IsBlock()) b->KnockOut();
}

void GameController::KnockOutColumn(int col) {
  for (int i = 0; i < maxX; ++i)
    if (BlockTarget* b = BlockAt(i, col); Shown(b) && b->IsBlock()) b->KnockOut();
}

// The effects come before the knock-outs, while the breaker is still in its cell to anchor them.
void GameController::TakeDamageKO(int type, int row, int col) {
  BlockTarget* breaker = BlockAt(row, col);
  switch (type) {
    case BlockId::RowBreaker:
      PlayBeams(LaserDirection::Horzirontal, breaker);
      KnockOutRow(row);
      break;
    case BlockId::ColumnBreaker:
      PlayBeams(LaserDirection::Vertical, breaker);
      KnockOutColumn(col);
      break;
    case BlockId::CrossBreaker:
      PlayBeams(LaserDirection::VerticalAndHorzirontal, breaker);
      KnockOutRow(row);
      KnockOutColumn(col);
      break;
    case BlockId::AreaBreaker:
      RulesLinks::effects.Call(&IRulesEffects::PlayBrick9Effect, WorldPositionOf(row, col));
      // Cells past the edge come back as null, so a breaker in a corner needs no special case.
      // Unlike the row and column breakers, this one also reaches pickups and hidden bricks, and
      // its own cell.
      for (int i = row - 1; i <= row + 1; ++i)
        for (int j = col - 1; j <= col + 1; ++j)
          if (BlockTarget* b = BlockAt(i, j)) b->KnockOut();
      break;
    default:
      break;
  }
}

// Here thisY is the source's column, and in LaserColumn thisX is its row. Other laser bricks take
// no damage from a beam.
void GameController::LaserRow(int row, int thisY) {
  for (int j = 0; j < maxY; ++j) {
    if (j == thisY) continue;
    BlockTarget* b = BlockAt(row, j);
    if (Shown(b) && b->IsBlock() && !b->IsLaserBrick()) b->TakeDamage();
  }
}

void GameController::LaserColumn(int col, int thisX) {
  for (int i = 0; i < maxX; ++i) {
    if (i == thisX) continue;
    BlockTarget* b = BlockAt(i, col);
    if (Shown(b) && b->IsBlock() && !b->IsLaserBrick()) b->TakeDamage();
  }
}

// Two types are at work: the source brick's own type picks the beams that are drawn, while the
// `type` argument picks the lines that take damage. Without attackMe both beams are drawn and the
// source keeps its life.
void GameController::TakeDamageLaser(int type, int row, int col, int thisX, int thisY,
                                     bool attackMe) {
  BlockTarget* source = BlockAt(thisX, thisY);
  // Read before the source takes damage, with 0 standing for an empty cell.
  const int sourceType = source ? source->BlockType() : 0;
  if (!attackMe || sourceType == BlockId::CrossLaser)
    PlayBeams(LaserDirection::VerticalAndHorzirontal, source);
  else if (sourceType == BlockId::RowLaser)
    PlayBeams(LaserDirection::Horzirontal, source);
  else if (sourceType == BlockId::ColumnLaser)
    PlayBeams(LaserDirection::Vertical, source);
  if (attackMe && source) source->TakeDamage();
  switch (type) {
    case 0:
      LaserRow(row, thisY);
      LaserColumn(col, thisX);
      break;
    case 1:
      LaserRow(row, thisY);
      break;
    case 2:
      LaserColumn(col, thisX);
      break;
    default:
      break;
  }
}

void GameController::BeforeStartGame(std::function<void()> /*onClose*/) {
  EventDispatcher::Instance().Dispatch(EventKey::OnStartPlayGame);
}

void GameController::ChangeBallIngame() {
  if (Gun::Initialized()) Gun::Instance()->ReGenerateBall();
}

}  // namespace rb
