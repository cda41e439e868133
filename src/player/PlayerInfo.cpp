// The profile's operations: levels, stars, unlocking, milestones and mode scores.
#include "player/PlayerInfo.h"

#include <algorithm>

#include "platform/Services.h"
#include "player/ConstantItemID.h"
#include "player/DataTurnPlayGame.h"
#include "player/Inventory.h"
#include "player/PlayerLinks.h"
#include "player/ResourceManager.h"

namespace rb {

// Works on the saved profile: finds or creates level and mode records, unlocks levels after wins
// and answers day-based reward questions. A win's path is SetNextUnlockLevel, then CheckAction,
// which stores the new level and may queue a home-screen action in the turn data. Trial ball,
// inventory and turn data are reached through the ResourceManager, and the code here that uses it
// copes with its absence.
PlayerInfo::PlayerInfo() : firstTime(Services::GetClock().NowTicks()) {}

int PlayerInfo::BallID() const {
  if (auto* resources = ResourceManager::instance()) {
    int trial = resources->DataTurnPlayGame().IDBallTry;
    if (trial > 0) return trial;
  }
  return ballID;
}

bool PlayerInfo::GoldenAnim() const {
  auto* resources = ResourceManager::instance();
  return resources && resources->Inventory().GetItem(ConstantItemID::GoldenAim).Amount() >= 1;
}

LevelSave& PlayerInfo::GetLevelSave(int level) {
  for (auto& save : lstLevels)
    if (save.lv == level) return save;
  // Even a caller that just looks adds a record here, and lstLevels is saved with the profile.
  return lstLevels.emplace_back(level, -1);
}

ModeSave& PlayerInfo::GetModeSave(GameMode mode) {
  auto it = std::find_if(lstModeSave.begin(), lstModeSave.end(),
                         [mode](const ModeSave& save) { return save.ModeType == mode; });
  ModeSave& save = it != lstModeSave.end() ? *it : lstModeSave.emplace_back(ModeSave{mode, 0});
  // Overwrites a found entry's saved Score too, so a value set by hand lasts until the next call.
  save.Score = GetModeScore(mode);
  return save;
}

int PlayerInfo::GetModeScore(GameMode mode) const {
  switch (mode) {
    case GameMode::Sort:
      return PlayerLinks::Ask(PlayerLinks::sortUnlockedLevel);
    case GameMode::Classic:
      return PlayerLinks::Ask(PlayerLinks::classicBestLevel);
    default:
      return 0;
  }
}

void PlayerInfo::SetCurrentLevel(int level) {
  if (cLevel <= levelUnlock) cLevel = level;
}

void PlayerInfo::SetNextUnlockLevel() {
  auto* resources = ResourceManager::Instance();
  if (resources) SetNextUnlockLevel(resources->LevelMax());
}

void PlayerInfo::SetNextUnlockLevel(int levelMax) {
  // Replaying an older level unlocks nothing. With levelMax 100, winning index 98 unlocks 99, the
  // last; winning 99 stops here.
  if (levelUnlock == cLevel && cLevel < levelMax - 1) CheckAction(levelUnlock + 1);
}

void PlayerInfo::CheckAction(int level) {
  // Stored before the switch, because levels without a milestone return from its default case.
  levelUnlock = level;
  NameAction action;
  switch (level) {
    case kRoyalPassLevel:
      action = NameAction::ShowRoyalPass;
      break;
    case kBallGift20Level:
      action = NameAction::TakeBallLv20;
      break;
    case kDailyMissionLevel:
      action = NameAction::ShowDailyMission;
      break;
    case kBallGift50Level:
      action = NameAction::TakeBallLv50;
      break;
    case kBallGift90Level:
      action = NameAction::TakeBallLv90;
      break;
    default:
      return;
  }
  if (auto* resources = ResourceManager::Instance())
    resources->DataTurnPlayGame().QueneAction.push(action);
}

// Zero and negative ids count as not held, even if the list contains them.
bool PlayerInfo::CheckHasPackID(int packID) const {
  return packID > 0 && std::find(lstPackID.begin(), lstPackID.end(), packID) != lstPackID.end();
}

void PlayerInfo::UpdateAfterLoad() {
  dailyMissionSave.UpDateAfterLoad();
  royalPassSave.UpDateAfterLoad();
}

bool VipSave::CanGetReward(int64_t now) const {
  // Compares days, not elapsed hours: a reward taken at 23:59 allows the next at 00:00, while a
  // clock set back to an earlier day allows none.
  return Ticks::DateOf(TimeLastGetReward) < Ticks::DateOf(now);
}

bool DailyRewardSave::GetRewardToday(int64_t now) const {
  return Ticks::DateOf(now) <= Ticks::DateOf(LateTimeGet);
}

void LevelSave::AddStar(int value) {
  if (auto* resources = ResourceManager::Instance()) AddStar(value, resources->Inventory());
}

void LevelSave::AddStar(int value, Inventory& inventory) {
  // Unchanged stars skip Add, which would announce a change of 0. Otherwise going from 3 stars to
  // 1 adds -2, and a first win with 2 adds 2.
  if (value == s) return;
  // Never-won (-1) counts as no stars on either side, so the counter stays the exact sum.
  inventory.Add(ConstantItemID::StarPoint, std::max(value, 0) - std::max(s, 0));
  // Must follow Add, whose difference is taken from the old stars.
  s = value;
}

}  // namespace rb
