// The profile: level progress, stars, the chosen ball, per-mode best values and the saved
// records of the progression features. Saved as the "playInfo" document, fields in this order.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/SharedTypes.h"
#include "player/DailyMissionSave.h"
#include "player/LevelSave.h"
#include "player/RoyalPassSave.h"

namespace rb {

// Display cache of an extra mode's best value.
struct ModeSave {
  GameMode ModeType = GameMode::Normal;
  int Score = 0;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("ModeType", self.ModeType);
    v("Score", self.Score);
  }
};

// The member daily reward record.
struct VipSave {
  int64_t TimeLastGetReward = 0;  // ticks

  // The last member reward was received on an earlier local day than `now`'s.
  bool CanGetReward(int64_t now) const;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("TimeLastGetReward", self.TimeLastGetReward);
  }
};

// The gift calendar: the day position of the last gift received (6 before the first, so the
// next is 0) and when it was received.
struct DailyRewardSave {
  int indexReward = 6;
  int64_t LateTimeGet = 0;  // ticks

  int IndexReward() const { return indexReward; }
  int GetIndexNext() const { return indexReward >= 6 || indexReward < 0 ? 0 : indexReward + 1; }
  // A gift was received on `now`'s local day (or on a later one: a clock set back gives nothing
  // until it has passed the day of the last gift).
  bool GetRewardToday(int64_t now) const;
  void SetDailySave(int64_t timenow) { SetDailySave(GetIndexNext(), timenow); }
  void SetDailySave(int index, int64_t timenow) {
    indexReward = index;
    LateTimeGet = timenow;
  }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("indexReward", self.indexReward);
    v("LateTimeGet", self.LateTimeGet);
  }
};

class PlayerInfo {
 public:
  // Milestone levels and the home-screen action each queues when it is unlocked.
  static constexpr int kRoyalPassLevel = 12;
  static constexpr int kBallGift20Level = 20;
  static constexpr int kDailyMissionLevel = 35;
  static constexpr int kBallGift50Level = 50;
  static constexpr int kBallGift90Level = 90;

  // A new profile is stamped with the clock's local time.
  PlayerInfo();

  int64_t firstTime = 0;  // ticks
  int levelUnlock = 0;    // highest unlocked level, 0-based
  int cLevel = 0;         // the level to play next, 0-based
  int ballID = 61;
  // Deques: entries handed out by GetLevelSave/GetModeSave stay valid as others are added.
  std::deque<LevelSave> lstLevels;
  std::deque<ModeSave> lstModeSave;
  rb::VipSave vipSave;
  DailyRewardSave dailySave;
  rb::DailyMissionSave dailyMissionSave;
  rb::RoyalPassSave royalPassSave;
  bool rateUs = false;
  std::vector<int> lstPackID;

  // The trial ball of the current level while one is set, else the chosen one. Setting it
  // chooses the ball.
  int BallID() const;
  void SetBallID(int id) { ballID = id; }
  // The player holds the precise aiming line (item 50).
  bool GoldenAnim() const;
  bool IsRoyalPass() const { return true; }
  bool IsVip() const { return true; }

  int Clevel() const { return cLevel; }
  int LevelUnLock() const { return levelUnlock; }
  int64_t FirstTime() const { return firstTime; }
  std::deque<LevelSave>& LstLevels() { return lstLevels; }
  std::deque<ModeSave>& LstModaSave() { return lstModeSave; }
  rb::VipSave& VipSave() { return vipSave; }
  DailyRewardSave& DailySave() { return dailySave; }
  rb::DailyMissionSave& DailyMissionSave() { return dailyMissionSave; }
  rb::RoyalPassSave& RoyalPassSave() { return royalPassSave; }
  bool RateUs() const { return rateUs; }
  void SetRateUs(bool value) { rateUs = value; }
  const std::vector<int>& LstPackID() const { return lstPackID; }

  // The entry of `level`, appended as (level, -1) when missing; negative levels included.
  LevelSave& GetLevelSave(int level);
  LevelSave& GetCurrentLevelSave() { return GetLevelSave(cLevel); }
  // The entry of `mode` (appended when missing) with its Score refreshed from the mode.
  ModeSave& GetModeSave(GameMode mode);
  // Sort: its unlocked level; Classic: its best reached level; other modes: 0.
  int GetModeScore(GameMode mode) const;

  // The play button: play the newest unlocked level.
  void SetCurrentLevel() { cLevel = levelUnlock; }
  // The level list and the gun at level start.
  void SetCurrentLevel(int level);
  // After a win: unlock the next level when the newest one was won and it is not the last.
  void SetNextUnlockLevel();
  void SetNextUnlockLevel(int levelMax);
  // Unlocks `level` and queues its milestone action, if it has one.
  void CheckAction(int level);
  bool CheckHasPackID(int packID) const;

  void UpdateAfterLoad();

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("firstTime", self.firstTime);
    v("levelUnlock", self.levelUnlock);
    v("cLevel", self.cLevel);
    v("ballID", self.ballID);
    v("lstLevels", self.lstLevels);
    v("lstModeSave", self.lstModeSave);
    v("vipSave", self.vipSave);
    v("dailySave", self.dailySave);
    v("dailyMissionSave", self.dailyMissionSave);
    v("royalPassSave", self.royalPassSave);
    v("rateUs", self.rateUs);
    v("lstPackID", self.lstPackID);
  }
};

}  // namespace rb
