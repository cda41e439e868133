// One brick on the board: its life, what a hit does, breaking, the booster marks it can carry,
// its sprite chosen from the life left, and the snapshot the undo restores.
#pragma once

#include <string>

#include "board/BrickParts.h"
#include "platform/Component.h"

namespace rb {

class BlockView;
class SpriteRenderer;
class Text;

struct BlockPreState {
  int HP = 0;
  float PosX = 0;  // local position in the board container
  float PosY = 0;
};

class BlockTarget : public Component {
  REBOUND_COMPONENT(BlockTarget)

 public:
  // Undo shows a restored brick only at or below this local y: the top shown row.
  static constexpr float kTopShownRowY = 5.f;
  static constexpr float kUndoMoveSeconds = 0.5f;  // game time
  static constexpr float kUndoIconDelay = 0.1f;    // real time

  // Template references; each may be left empty.
  Handle<Text> m_textHP;  // world-space label of the life left
  Handle<SpriteRenderer> blockIcon;
  Handle<BlockHitEffectBase> blockHitEffect;
  Handle<BrickBoosterPart> thunder;
  Handle<BrickBoosterPart> missile;
  Handle<BrickBoosterPart> laser;

  int maxHP = 0;
  int currentHP = 0;
  int damage = 1;
  bool isThunderBrick = false;
  bool isMissileBrick = false;
  bool isLaserBrick = false;
  bool returnUndo = true;
  bool CanPlayEffect = false;
  BlockPreState preState;

  int MaxHP() const;
  int CurrentHP() const { return currentHP; }
  bool IsBlock() const;
  bool IsSkill() const;
  SpriteRenderer* BlockIcon() const;
  // Shown bricks are the only ones a hit can reach.
  bool CanHitDam() const;
  int BlockType() const;
  bool IsThunderBrick() const { return isThunderBrick; }
  bool IsMissileBrick() const { return isMissileBrick; }
  bool IsLaserBrick() const { return isLaserBrick; }
  bool IsBooster() const { return isThunderBrick || isMissileBrick || isLaserBrick; }
  BlockView* View() const;
  // The sprite the brick shows now ("" for none).
  const std::string& IconSprite() const { return iconSprite_; }

  void Init();
  // One hit from a ball, a laser line or a thunder bolt; false when the brick is not shown.
  bool TakeDamage();
  // Loses `value` life at once, without booster attacks or sounds.
  void TakeDamage(int value);
  void KnockOut();
  void Break();

  void SavePreState();
  void Undo();
  void MoveUp(float unit = 1);
  void SetCannotUndo() { returnUndo = false; }
  bool CanUndo() const { return returnUndo; }

  void ResetBlockSkill();
  void SetBlockIcon();
  void SetBlockIcon(const std::string& sprite);
  void UpdateUI();
  void SetCurrentHP(int hp);

  void InitDamage();
  void InitMaxHP();
  void InitPreState();
  void InitThunder();
  int GetDamage() const { return damage; }

  void TurnOnThunder(bool isAdd);
  void TurnOnMissile(bool isAdd);
  void TurnOnLaser(bool isAdd);
  void ThunderBrickAttack();
  void LaserBrickAttack();
  void MissileBrickAttack();

  // Matrix row when `isPosX`, else matrix column.
  int GetCoordinate(bool isPosX) const;

  void StartBlockHitEffect();
  virtual void StartBlockBreakEffect();
  void PlayWhiteEffect();
  void DispatchEvent();
  virtual void Preload() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned() override;

 private:
  void OnBoardChanged();
  // The life bands read the level's ball count: the classic turn or the level's balls.
  static int BallCountForSprite();

  Handle<BlockView> blockView_;
  std::string iconSprite_;
  bool listening_ = false;
};

}  // namespace rb
