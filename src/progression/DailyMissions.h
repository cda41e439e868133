// The daily mission rules over the profile's DailyMissionSave: three missions of three kinds a
// local day, their progress from the play events, claiming, and a new hardest mission in a
// claimed slot after a rewarded video.
#pragma once

#include <optional>
#include <string>

#include "core/EventKey.h"
#include "player/DailyMissionSave.h"
#include "progression/DailyMissionData.h"

namespace rb {

class Inventory;

class DailyMissions {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kMaxDrawAttempts = 3000;

  // The profile's record and the shipped kinds; null without player data.
  static DailyMissionSave* Save();
  static const DailyMissionData& Data();

  // The daily refresh (on a later local day than the last one: three new missions and the
  // mission badge lit) and the progress subscription. A last refresh on a later day than today
  // (the clock was set back) keeps the missions as they are until that day has passed.
  static void UpDateAfterLoad(DailyMissionSave& save);
  // The refresh alone, at `now`; whether it drew new missions.
  static bool Refresh(DailyMissionSave& save, const DailyMissionData& data, int64_t now);
  // A mission of a kind no slot holds (after 3000 tries any kind), tier 2 when `epic`.
  static MisOfDailySave GetMissionRandom(const DailyMissionSave& save, const DailyMissionData& data,
                                         bool epic);
  // The tier of a draw `b` in 0..100: 0 up to 59, 1 up to 89, else 2; always 2 when epic.
  static int TierFor(int b, bool epic);
  // `content` with every "[x]" replaced by `target`.
  static std::string FillTarget(const std::string& content, int target);

  // Progress of every slot of the quest's kind, claimed ones included.
  static void QuestUpdateValue(DailyMissionSave& save, const EventKey::QuestUpdateValue& quest);
  // Claims a complete, unclaimed slot and grants its reward; the reward, or nothing.
  static std::optional<ItemClaim> ClaimMission(DailyMissionSave& save, Inventory& inventory,
                                               int slot);
  // After a completed video: a claimed slot takes a new tier-2 mission of a kind no slot holds.
  static bool GetNewMission(DailyMissionSave& save, const DailyMissionData& data, int slot);

 private:
  static void OnQuestUpdateValue(EventKey::QuestUpdateValue quest);
};

}  // namespace rb
