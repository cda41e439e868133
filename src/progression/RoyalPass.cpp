// Royal pass seasons, brick points and claims.
#include "progression/RoyalPass.h"

#include "core/EventDispatcher.h"
#include "platform/Debug.h"
#include "platform/Services.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

namespace {

// Turns broken bricks into season points and points into rewards. Quest events reach UpdateBricks,
// which raises the count in the profile's save and dispatches the view and badge events. Cell
// statuses and the home view are not stored but worked out on demand from that count, the claim
// records and the track. A claim is recorded first, then granted to the inventory, then announced.
// UpDateAfterLoad has to run before any brick is counted, since it registers the listener.
void AddStacked(std::vector<ItemClaim>& list, const ItemClaim& claim) {
  for (auto& entry : list)
    if (entry.id == claim.id) {
      entry.amount += claim.amount;
      return;
    }
  list.push_back(claim);
}

}  // namespace

RoyalPassSave* RoyalPass::Save() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? &resources->PlayerInfo().royalPassSave : nullptr;
}

const RoyalPassData& RoyalPass::Data() {
  return *GameResource::Instance()->RoyalPassData();
}

void RoyalPass::UpDateAfterLoad(RoyalPassSave& save) {
  const int64_t now = Services::GetClock().NowTicks();
  // A start in the future would give a negative age, and the season would outlast its length by
  // the size of the clock error.
  if (save.timeStartSession > now) {
    Debug::LogWarning("[RoyalPass] the season started " + Ticks::Format(save.timeStartSession) +
                      ", after now (" + Ticks::Format(now) +
                      "); the season is taken to start now, bricks and claims kept");
    save.timeStartSession = now;
  } else if ((now - save.timeStartSession) / Ticks::PerDay > kSeasonDays) {
    // The division drops the part day: 21 days and 23 hours count as 21 and keep the season, while
    // 22 full days end it.
    save.ResertSession();
  }
  EventDispatcher::Instance().AddListener<EventKey::QuestUpdateValue>(
      &RoyalPass::OnQuestUpdateValue);
  // Read now rather than on the first brick broken, in the middle of a volley.
  Data();
}

void RoyalPass::OnQuestUpdateValue(EventKey::QuestUpdateValue quest) {
  if (RoyalPassSave* save = Save()) UpdateBricks(*save, Data(), quest);
}

void RoyalPass::UpdateBricks(RoyalPassSave& save, const RoyalPassData& data,
                             const EventKey::QuestUpdateValue& quest) {
  if (quest.questType != TypeMission::BreakBricks) return;
  // Read before the count changes, so that the second reading shows whether a threshold was
  // crossed. With a first threshold of 100, going from 90 to 110 sends the badge event, and going
  // on to 115 does not.
  const int before = data.GetLevelCanClaim(save.amountBrick);
  // Zero or negative amounts never lower the count, though the view event still goes out.
  if (quest.amount > 0) save.amountBrick += quest.amount;
  auto& bus = EventDispatcher::Instance();
  bus.Dispatch(EventKey::QuestUpdateView{TypeMission::BreakBricks});
  if (data.GetLevelCanClaim(save.amountBrick) != before)
    bus.Dispatch(EventKey::NotifyEvent{NotifyType::NotifyRoyalPass});
}

int RoyalPass::GetSession() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return 0;
  return RoyalPassSave::GetSession(resources->PlayerInfo().firstTime,
                                   Services::GetClock().NowTicks());
}

// Compares the row with the current level, the first one not reached. With levels 1 to 4 at 10,
// 20, 30 and 40 bricks and 20 collected, the current level is 3: levels 1 and 2 are claimable or
// claimed, 3 is in progress and 4 is locked.
int RoyalPass::CellStatus(const RoyalPassSave& save, const RoyalPassData& data,
                          const levelRoyalPass& row, TypeRoyalPass line) {
  const levelRoyalPass* current = data.GetCurLevelData(save.amountBrick);
  const int cur = current ? current->level : 0;
  if (cur < row.level) return Locked;
  // The brick test matters for the last level, which stays current even after it is reached.
  if (row.level < cur || save.amountBrick >= row.amount)
    return save.CheckRoyalLevelClaim(row.level, line) ? Claimed : Claimable;
  return InProgress;
}

ItemClaim RoyalPass::CellReward(const RoyalPassSave& save, const levelRoyalPass& row,
                                TypeRoyalPass line) {
  if (line == TypeRoyalPass::Free) return row.itemClaimFree;
  // Tested after the free line, so the free cell of this level keeps its configured reward.
  if (row.level == kSpecialLevel) return ItemClaim(save.idBooster, kSpecialAmount);
  return row.itemClaimRoyal;
}

std::optional<ItemClaim> RoyalPass::Claim(RoyalPassSave& save, const RoyalPassData& data,
                                          Inventory& inventory, int level, TypeRoyalPass line) {
  const levelRoyalPass* row = data.Find(level);
  // The status is worked out from the save at this moment, so a view drawn earlier cannot claim a
  // cell that is locked or already taken.
  if (!row || CellStatus(save, data, *row, line) != Claimable) return std::nullopt;
  save.lstLevelSave.push_back({level, line});
  const ItemClaim reward = CellReward(save, *row, line);
  // An empty royal cell is still recorded and returns an empty claim, which callers can tell from
  // the nullopt of a refusal.
  if (!reward.IsEmpty()) inventory.Add(reward.id, reward.amount);
  EventDispatcher::Instance().Dispatch(EventKey::ClaimRoyalPass{});
  return reward;
}

std::vector<ItemClaim> RoyalPass::ClaimAll(RoyalPassSave& save, const RoyalPassData& data,
                                           Inventory& inventory) {
  std::vector<ItemClaim> result;
  for (const auto& row : data.LstRoyalPass()) {
    for (TypeRoyalPass line : {TypeRoyalPass::Free, TypeRoyalPass::Royal}) {
      if (CellStatus(save, data, row, line) != Claimable) continue;
      save.lstLevelSave.push_back({row.level, line});
      const ItemClaim reward = CellReward(save, row, line);
      if (!reward.IsEmpty()) AddStacked(result, reward);
    }
  }
  // Granted in one call after the walk, with equal items merged: 5 and 3 of one id arrive as 8.
  // The list can be empty although empty royal cells were recorded.
  if (!result.empty()) inventory.Add(result);
  EventDispatcher::Instance().Dispatch(EventKey::ClaimRoyalPass{});
  return result;
}

RoyalPass::HomeView RoyalPass::HomeState(const RoyalPassSave& save, const RoyalPassData& data) {
  const levelRoyalPass* unclaimed = nullptr;
  const levelRoyalPass* next = nullptr;
  for (const auto& level : data.LstRoyalPass()) {
    // Thresholds rise along the track, so the first one above the count ends the search.
    if (save.amountBrick < level.amount) {
      next = &level;
      break;
    }
    // Overwritten on each hit, so the highest reached level still unclaimed wins. It also takes
    // precedence over the next level to reach.
    if (!save.CheckRoyalLevelClaim(level.level)) unclaimed = &level;
  }
  if (unclaimed) return {1, unclaimed};
  if (!next) return {1, nullptr};
  return {0, next};
}

float RoyalPass::Progress(int amountBrick, int amount) {
  // Converting before the division keeps the fraction: 5 of 20 gives 0.25. The result is not
  // capped, so 30 of 20 gives 1.5.
  return amount > 0 ? static_cast<float>(amountBrick) / static_cast<float>(amount) : 1.f;
}

}  // namespace rb
