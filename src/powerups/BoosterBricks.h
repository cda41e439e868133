// The attacks of the three booster bricks, one part of every brick template each; a part acts
// only while its brick carries that booster's mark.
//   thunder: every hit strikes up to 3 ordinary bricks with lightning (survivors are struck
//            again by the next hit, broken ones are replaced);
//   missile: breaking fires homing missiles that knock out up to 5 bricks outright;
//   laser:   every hit strikes each other brick of its row and its column once.
#pragma once

#include <vector>

#include "board/BrickParts.h"

namespace rb {

class FocusTarget;
class LightningLineBolt;

class ThunderBrickController : public BrickBoosterPart {
  REBOUND_COMPONENT(ThunderBrickController)

 public:
  static constexpr int kTries = 100;
  static constexpr int kLineOrder = 31;  // over the bricks and their effects

  std::vector<Handle<LightningLineBolt>> lightningLineBolts;  // made on the first strike
  int maxTarget = 3;
  std::vector<Handle<BlockTarget>> targets;

  void Init();
  void Attack(BlockTarget& brick) override;
  void Prepare() override { Init(); }
  void ChooseTarget();
  void CheckTargetBreak();

 private:
  void MakeLines();
};

class MissileBrickController : public BrickBoosterPart {
  REBOUND_COMPONENT(MissileBrickController)

 public:
  static constexpr int kTries = 200;

  Handle<FocusTarget> focusTarget;  // the missile template
  int maxTarget = 5;
  std::vector<Handle<BlockTarget>> targets;

  void Attack(BlockTarget& brick) override;
  void Prepare() override { targets.clear(); }
  void ChooseTarget();
};

class LaserBrickController : public BrickBoosterPart {
  REBOUND_COMPONENT(LaserBrickController)

 public:
  void Attack(BlockTarget& brick) override;
  void ChooseTarget() {}
};

// Every brick template gets the three parts; missiles fly from `missileTemplate`.
void EquipBoosterBricks(const std::vector<Handle<BlockTarget>>& brickTemplates,
                        FocusTarget* missileTemplate);
// The missile template (hidden) under `parent`.
FocusTarget* BuildMissileTemplate(GameObject* parent);

}  // namespace rb
