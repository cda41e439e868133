// The powerup asset: from which level each powerup (and the boosters) can be used, which
// catalogue item each one is, and the per-level flags of the powerup bar. Counts are the
// player's inventory amounts; nothing here is saved.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "player/ConstantItemID.h"

namespace rb {

class PowerupData {
 public:
  static constexpr int kPowerupCost = 100;  // coins in place of a missing item

  // Level indices (0-based, like the profile's highest unlocked level) from which each is used.
  // The defaults are the shipped asset's, so a missing asset plays the same.
  int undoUnlockAt = 9;
  int bompUnlockAt = 1;
  int shieldUnlockAt = 7;
  int moreBallUnlockAt = 5;
  int removeBottomUnlockAt = 3;
  int boosterUnlockAt = 36;
  // Catalogue item ids.
  int bombItem = PowerupItemID::Bomb;
  int removeBottomItem = PowerupItemID::RemoveBottom;
  int moreBallItem = PowerupItemID::MoreBall;
  int shieldItem = PowerupItemID::Shield;
  int undoItem = PowerupItemID::Undo;
  int thunderItem = BoosterItemID::Thunder;
  int missileItem = BoosterItemID::Missile;
  int laserItem = BoosterItemID::Laser;
  // The level being played; never saved.
  bool shieldUsable = true;
  bool moreBallUsable = true;
  bool undoable = false;

  int BompCount() const { return Amount(bombItem); }
  int RemoveBottomCount() const { return Amount(removeBottomItem); }
  int MoreBallCount() const { return Amount(moreBallItem); }
  int ShieldCount() const { return Amount(shieldItem); }
  int UndoCount() const { return Amount(undoItem); }

  bool BompUnlocked() const { return Unlocked(bompUnlockAt); }
  bool RemoveBottomUnlocked() const { return Unlocked(removeBottomUnlockAt); }
  bool MoreBallUnlocked() const { return Unlocked(moreBallUnlockAt); }
  bool ShieldUnlocked() const { return Unlocked(shieldUnlockAt); }
  bool UndoUnlocked() const { return Unlocked(undoUnlockAt); }
  bool BoosterUnlockAt() const { return Unlocked(boosterUnlockAt); }

  bool ShieldUsable() const { return shieldUsable; }
  bool MoreBallUsable() const { return moreBallUsable; }
  bool Undoable() const { return undoable; }
  void SetShieldStatus(bool status) { shieldUsable = status; }
  void SetMoreBallStatus(bool status) { moreBallUsable = status; }
  void SetUndoStatus(bool status) { undoable = status; }
  void Initialize() {}

  // Adds `count` of the powerup's item; a negative count consumes and counts one use of a
  // powerup for the missions. False, with nothing changed, when the amount would fall below 0.
  bool AddBomb(int count = 1) { return AddPowerup(bombItem, count); }
  bool AddBottomRemove(int count = 1) { return AddPowerup(removeBottomItem, count); }
  bool AddMoreBall(int count = 1) { return AddPowerup(moreBallItem, count); }
  bool AddShield(int count = 1) { return AddPowerup(shieldItem, count); }
  bool AddUndo(int count = 1) { return AddPowerup(undoItem, count); }
  // Booster items: added without a test or an event.
  bool AddThunderItem(int count = 1) { return AddItem(thunderItem, count); }
  bool AddMissileItem(int count = 1) { return AddItem(missileItem, count); }
  bool AddLaserItem(int count = 1) { return AddItem(laserItem, count); }

  // The inventory amount of `itemId` (0 without player data).
  static int Amount(int itemId);
  // Dispatches one UsePowerUps progress for the missions and the pass.
  static void CountPowerupUse();

  // The "PowerupData" asset. Every problem is one located line; a field that is missing or
  // wrong keeps its default, and an item id the catalogue lacks is refused.
  void LoadAsset(const Json& json, const std::string& source);
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  static bool Unlocked(int unlockAt);
  bool AddPowerup(int itemId, int count);
  static bool AddItem(int itemId, int count);

  std::vector<std::string> problems_;
};

}  // namespace rb
