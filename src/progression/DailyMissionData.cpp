// Reading the daily mission kinds.
#include "progression/DailyMissionData.h"

#include <set>

#include "core/JsonFields.h"
#include "platform/Debug.h"
#include "progression/RewardCheck.h"

namespace rb {

namespace {

struct DailyMissionContent {
  std::vector<DailyOfMissionData> lstMission;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("lstMission", self.lstMission);
  }
};

// The number comes from JSON and may match no enumerator. The range test relies on the types being
// numbered without gaps from GetStart to PassLevels.
bool KnownType(TypeMission type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(TypeMission::GetStart) &&
         value <= static_cast<int>(TypeMission::PassLevels);
}

bool CheckKind(const DailyOfMissionData& kind, const std::string& where) {
  const std::string leftOut = "mission kind left out";
  if (!KnownType(kind.typeMission)) {
    Debug::LogError(where + ".typeMission: unknown mission type " +
                    std::to_string(static_cast<int>(kind.typeMission)) + "; " + leftOut);
    return false;
  }
  // GetMissionLevelByIndex indexes without a check and draws use tiers 0 to 2, so a shorter list
  // would be read past its end.
  if (kind.lstMissionLvl.size() < DailyOfMissionData::kTiers) {
    Debug::LogError(where + ".lstMissionLvl: " + std::to_string(kind.lstMissionLvl.size()) +
                    " tiers, 3 are needed; " + leftOut);
    return false;
  }
  for (size_t t = 0; t < kind.lstMissionLvl.size(); ++t) {
    const MissionLevel& tier = kind.lstMissionLvl[t];
    const std::string tierWhere = where + ".lstMissionLvl[" + std::to_string(t) + "]";
    // Progress starts at 0 and the badge lights when it crosses from below the target, which a
    // target of 0 would never allow.
    if (tier.amount < 1) {
      Debug::LogError(tierWhere + ".amount: target " + std::to_string(tier.amount) +
                      " is below 1; " + leftOut);
      return false;
    }
    if (!CheckRewardClaim(tier.itemClaim, tierWhere + ".itemClaim", leftOut)) return false;
  }
  return true;
}

}  // namespace

void DailyMissionData::LoadAsset(const Json& json, const std::string& source) {
  DailyMissionContent content;
  // On a failed parse the kinds loaded earlier stay in place.
  if (!FromJson(json, content, source)) return;
  lstMission.clear();
  std::set<TypeMission> types;
  for (size_t i = 0; i < content.lstMission.size(); ++i) {
    if (!CheckKind(content.lstMission[i], source + ": lstMission[" + std::to_string(i) + "]"))
      continue;
    types.insert(content.lstMission[i].typeMission);
    lstMission.push_back(std::move(content.lstMission[i]));
  }
  // The third slot is drawn twice: with A and B placed and C as its first draw, the final draw
  // needs a fourth type, D. The set counts two kinds of the same type once.
  if (types.size() < 4)
    Debug::LogError(source + ": lstMission: " + std::to_string(types.size()) +
                    " mission types; four are needed for three different missions a day");
}

}  // namespace rb
