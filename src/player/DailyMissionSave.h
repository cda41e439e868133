// The daily mission part of the profile: when the missions were last drawn and the three slots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "player/ItemClaim.h"

namespace rb {

struct MisOfDailySave {
  rb::TypeMission TypeMision = rb::TypeMission::GetStart;
  std::string Content;
  int Amount = 0;     // target
  int CurAmount = 0;  // progress, not capped at the target
  rb::ItemClaim ItemClaim{1, 10};
  bool Claimed = false;
  int Level = 0;  // difficulty tier 0..2

  float GetPercent() const { return Amount > 0 ? float(CurAmount) / float(Amount) : 1.f; }
  std::string GetLocalize() const;  // "CurAmount/Amount"
  bool Complate() const { return CurAmount >= Amount; }
  // Takes kind, text, target, reward and tier from `newMis`, with no progress and unclaimed.
  void Coppy(const MisOfDailySave& newMis);

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("TypeMision", self.TypeMision);
    v("Content", self.Content);
    v("Amount", self.Amount);
    v("CurAmount", self.CurAmount);
    v("ItemClaim", self.ItemClaim);
    v("Claimed", self.Claimed);
    v("Level", self.Level);
  }
};

struct DailyMissionSave {
  int64_t TimeGetMission = 0;  // ticks of the last daily refresh
  std::vector<MisOfDailySave> lstMission;

  // Run after the profile is loaded and when the mission screen opens: the daily refresh and
  // the progress subscription, carried out by the missions (PlayerLinks::dailyMissionsAfterLoad).
  void UpDateAfterLoad();
  // Some slot already holds a mission of `kind`.
  bool CheckHasQues(rb::TypeMission kind) const;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("TimeGetMission", self.TimeGetMission);
    v("lstMission", self.lstMission);
  }
};

}  // namespace rb
