// Daily missions: the draw, the refresh, progress and claims.
#include "progression/DailyMissions.h"

#include "core/EventDispatcher.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

// The pointer leads into the live profile, so changes made through it are changes to the player's
// data.
DailyMissionSave* DailyMissions::Save() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? &resources->PlayerInfo().dailyMissionSave : nullptr;
}

const DailyMissionData& DailyMissions::Data() {
  return *GameResource::Instance()->DailyMissionData();
}

void DailyMissions::UpDateAfterLoad(DailyMissionSave& save) {
  Refresh(save, Data(), Services::GetClock().NowTicks());
  EventDispatcher::Instance().AddListener<EventKey::QuestUpdateValue>(
      &DailyMissions::OnQuestUpdateValue);
}

bool DailyMissions::Refresh(DailyMissionSave& save, const DailyMissionData& data, int64_t now) {
  // Calendar days are compared, not elapsed time: missions drawn at 23:50 are replaced at 00:10.
  if (Ticks::DateOf(now) <= Ticks::DateOf(save.TimeGetMission)) return false;
  // Tested before the save is touched, so the old missions and their date stay and a later call
  // can try again.
  if (data.LstMission().empty()) {
    Debug::LogError("[DailyMission] no mission kinds are configured; no missions today");
    return false;
  }
  EventDispatcher::Instance().Dispatch(EventKey::NotifyEvent{NotifyType::NotifyMission});
  save.TimeGetMission = now;
  save.lstMission.clear();
  // Each slot is drawn twice, the second time with the first draw already in the list, so
  // the final mission avoids every kind placed so far.
  for (int slot = 0; slot < kSlots; ++slot) {
    // On the first pass the slot doesn't exist yet, so a draw is appended to make the index below
    // valid.
    if (slot >= static_cast<int>(save.lstMission.size()))
      save.lstMission.push_back(GetMissionRandom(save, data, false));
    save.lstMission[slot] = GetMissionRandom(save, data, false);
  }
  return true;
}

MisOfDailySave DailyMissions::GetMissionRandom(const DailyMissionSave& save,
                                               const DailyMissionData& data, bool epic) {
  const auto& kinds = data.LstMission();
  MisOfDailySave mission;
  if (kinds.empty()) return mission;
  size_t index = 0;
  // The limit ends the search when the slots already hold all the kinds on offer; the last kind
  // drawn is then used, repeat or not.
  for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
    index = Random::Below(kinds.size());
    if (!save.CheckHasQues(kinds[index].typeMission)) break;
  }
  const DailyOfMissionData& kind = kinds[index];
  // Of the draws 0 to 100, 60 give tier 0, 30 give tier 1 and 11 give tier 2.
  const int tier = TierFor(static_cast<int>(Random::Between(0, 100)), epic);
  const MissionLevel& level = kind.GetMissionLevelByIndex(tier);
  mission.TypeMision = kind.typeMission;
  // The text, target and reward are copied into the save, so a mission already drawn doesn't
  // change when the configured kinds do.
  mission.Content = FillTarget(kind.content, level.amount);
  mission.Amount = level.amount;
  mission.CurAmount = 0;
  mission.ItemClaim = level.itemClaim;
  mission.Claimed = false;
  mission.Level = tier;
  return mission;
}

int DailyMissions::TierFor(int b, bool epic) {
  if (epic) return 2;
  if (b <= 59) return 0;
  if (b <= 89) return 1;
  return 2;
}

// "Pass [x] levels" with 5 becomes "Pass 5 levels". The search runs over the source text, never
// the output, and text without a hole comes back unchanged.
std::string DailyMissions::FillTarget(const std::string& content, int target) {
  static const std::string hole = "[x]";
  const std::string value = std::to_string(target);
  std::string out;
  size_t from = 0;
  for (size_t at; (at = content.find(hole, from)) != std::string::npos; from = at + hole.size())
    out.append(content, from, at - from).append(value);
  return out.append(content, from, std::string::npos);
}

void DailyMissions::OnQuestUpdateValue(EventKey::QuestUpdateValue quest) {
  if (DailyMissionSave* save = Save()) QuestUpdateValue(*save, quest);
}

void DailyMissions::QuestUpdateValue(DailyMissionSave& save,
                                     const EventKey::QuestUpdateValue& quest) {
  auto& bus = EventDispatcher::Instance();
  for (size_t i = 0; i < save.lstMission.size(); ++i) {
    MisOfDailySave& slot = save.lstMission[i];
    if (slot.TypeMision != quest.questType) continue;
    const int before = slot.CurAmount;
    slot.CurAmount += quest.amount;
    // The badge lights just on the step that reaches the target: with a target of 5, going from 4
    // to 6 lights it and going from 6 to 7 doesn't.
    if (before < slot.Amount && slot.CurAmount >= slot.Amount)
      bus.Dispatch(EventKey::NotifyEvent{NotifyType::NotifyMission});
    // Sent after the amount is stored, because the listening views read the save again when they
    // redraw.
    bus.Dispatch(EventKey::QuestUpdateView{quest.questType});
  }
}

std::optional<ItemClaim> DailyMissions::ClaimMission(DailyMissionSave& save, Inventory& inventory,
                                                     int slot) {
  if (slot < 0 || slot >= static_cast<int>(save.lstMission.size())) return std::nullopt;
  MisOfDailySave& mission = save.lstMission[slot];
  if (mission.Claimed || !mission.Complate()) return std::nullopt;
  // The mark is what stops a second call from granting the reward again.
  mission.Claimed = true;
  inventory.Add(mission.ItemClaim.id, mission.ItemClaim.amount);
  return mission.ItemClaim;
}

bool DailyMissions::GetNewMission(DailyMissionSave& save, const DailyMissionData& data, int slot) {
  if (slot < 0 || slot >= static_cast<int>(save.lstMission.size())) return false;
  if (!save.lstMission[slot].Claimed || data.LstMission().empty()) return false;
  // The slot still holds its claimed mission during the draw, so the new one avoids that kind as
  // well as those in the other slots.
  save.lstMission[slot].Coppy(GetMissionRandom(save, data, true));
  return true;
}

}  // namespace rb
