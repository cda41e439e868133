// The daily mission record: its slots' small operations. The daily refresh itself belongs to
// the missions, which register it as PlayerLinks::dailyMissionsAfterLoad.
#include "player/DailyMissionSave.h"

#include "player/PlayerLinks.h"

namespace rb {

std::string MisOfDailySave::GetLocalize() const {
  return std::to_string(CurAmount) + "/" + std::to_string(Amount);
}

void MisOfDailySave::Coppy(const MisOfDailySave& newMis) {
  TypeMision = newMis.TypeMision;
  Content = newMis.Content;
  Amount = newMis.Amount;
  ItemClaim = newMis.ItemClaim;
  Level = newMis.Level;
  CurAmount = 0;
  Claimed = false;
}

void DailyMissionSave::UpDateAfterLoad() {
  if (PlayerLinks::dailyMissionsAfterLoad) PlayerLinks::dailyMissionsAfterLoad(*this);
}

bool DailyMissionSave::CheckHasQues(rb::TypeMission kind) const {
  for (const auto& slot : lstMission)
    if (slot.TypeMision == kind) return true;
  return false;
}

}  // namespace rb
