// The daily mission kinds: what each asks for ("[x]" stands for the target) and, per difficulty
// tier 0, 1, 2, the target and the reward.
#pragma once

#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/Json.h"
#include "player/ItemClaim.h"

namespace rb {

struct MissionLevel {
  int amount = 0;  // the target
  ItemClaim itemClaim{1, 10};

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("amount", self.amount);
    v("itemClaim", self.itemClaim);
  }
};

struct DailyOfMissionData {
  static constexpr int kTiers = 3;

  rb::TypeMission typeMission = rb::TypeMission::GetStart;
  std::string content;                      // "[x]" is replaced by the target
  std::vector<MissionLevel> lstMissionLvl;  // by tier; at least three

  const MissionLevel& GetMissionLevelByIndex(int tier) const { return lstMissionLvl[tier]; }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("typeMission", self.typeMission);
    v("content", self.content);
    v("lstMissionLvl", self.lstMissionLvl);
  }
};

class DailyMissionData {
 public:
  std::vector<DailyOfMissionData> lstMission;

  const std::vector<DailyOfMissionData>& LstMission() const { return lstMission; }

  // Kinds with fewer than three tiers, a target below 1, a reward naming no catalogue item or a
  // negative amount, or an unknown mission type are left out, one located error line each; fewer
  // than four kinds of different types is reported, since the draw then repeats a kind.
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
