// The gift calendar, the member reward and the special offer.
#include "progression/DailyRewards.h"

#include "platform/Assets.h"
#include "platform/Debug.h"
#include "player/ConstantItemID.h"
#include "player/GameResource.h"
#include "player/Inventory.h"

namespace rb {

namespace {

// Holds the rules of three gifts: the calendar, the member reward and the special offer. The
// functions that grant work on the records passed to them, test their condition before changing
// anything, and return the claims given so the caller can show them, or nothing. The calendar and
// the member reward are limited by time, the special offer by its pack id in lstPackID. The same
// list ends the calendar: once it holds the id below, IsOffered turns false.
constexpr int kDaily7 = static_cast<int>(PackItemID::Daily_7);

}  // namespace

const ShopData& DailyRewards::Data() {
  const ShopData& data = *GameResource::Instance()->DailiReward();
  static const ShopData* checked = nullptr;
  // Compares addresses, so a short table is reported once and not on every call; a different table
  // object is checked afresh.
  if (checked != &data) {
    checked = &data;
    if (data.lstPack.size() < kDays) {
      const std::string name = GameResource::Instance()->dailiReward;
      Debug::LogError(Assets::Resolve(name).value_or(name) +
                      ": lstPack: " + std::to_string(data.lstPack.size()) + " gifts for " +
                      std::to_string(kDays) + " days; the days after the last gift stay empty");
    }
  }
  return data;
}

bool DailyRewards::IsOffered(const PlayerInfo& info) {
  // GetReward records the id of each pack it grants, so this works only while the last pack of the
  // content carries Daily_7.
  return info.levelUnlock >= kFirstLevel && !info.CheckHasPackID(kDaily7);
}

int DailyRewards::DayStatus(const DailyRewardSave& save, int position, int64_t now) {
  const int last = save.indexReward;
  const bool today = save.GetRewardToday(now);
  // With last 2 and nothing received today, days 0 to 2 are Received, 3 is Claimable and 4 to 6
  // are Later. After the claim last is 3, and day 4 stays Later until tomorrow. With last 6 all
  // days read Received for the rest of that day, and only then does the new cycle below apply.
  if (last != 6 || today) {
    if (position <= last) return Received;
    if (position == last + 1 && !today) return Claimable;
    return Later;
  }
  return position == 0 ? Claimable : Later;  // a new cycle
}

std::optional<std::vector<ItemClaim>> DailyRewards::GetReward(PlayerInfo& info,
                                                              Inventory& inventory,
                                                              const ShopData& data, int multiplier,
                                                              int64_t now) {
  DailyRewardSave& save = info.dailySave;
  if (save.GetRewardToday(now)) return std::nullopt;
  const int next = save.GetIndexNext();
  // Tested before the first write, so a missing gift leaves the pack ids, the date and the
  // inventory as they were.
  if (next >= static_cast<int>(data.lstPack.size())) {
    Debug::LogError("[DailyReward] the calendar has no gift for day " + std::to_string(next + 1) +
                    " (" + std::to_string(data.lstPack.size()) + " configured); nothing granted");
    return std::nullopt;
  }
  const PackItem& pack = data.lstPack[next];
  info.lstPackID.push_back(static_cast<int>(pack.packItemID));
  // Comes after the pack was chosen, since this steps the calendar on.
  save.SetDailySave(now);
  std::vector<ItemClaim> claims;
  // Multiplies into new claims because the pack is shared content: an amount of 50 claimed with
  // multiplier 2 gives 100 and leaves 50 in the table.
  for (const ItemClaim& claim : pack.lstItemClaim)
    claims.emplace_back(claim.id, claim.amount * multiplier);
  inventory.Add(claims);
  return claims;
}

std::vector<ItemClaim> MemberReward::Claims() {
  return {{ConstantItemID::CoinId, 200}, {BoosterItemID::Thunder, 1}, {ConstantItemID::GemId, 1}};
}

std::optional<std::vector<ItemClaim>> MemberReward::Grant(PlayerInfo& info, Inventory& inventory,
                                                          int64_t now) {
  if (!info.vipSave.CanGetReward(now)) return std::nullopt;
  std::vector<ItemClaim> claims = Claims();
  inventory.Add(claims);
  info.vipSave.TimeLastGetReward = now;
  return claims;
}

const ShopData& SpecialOffer::Data() {
  return *GameResource::Instance()->SpecialOffer();
}

const PackItem* SpecialOffer::FindPack(const ShopData& data, rb::PackItemID packID) {
  const PackItem* found = nullptr;
  // The loop has no early exit, which is what makes the last match win. The result points into
  // data and is valid only while that list is unchanged.
  for (const auto& pack : data.lstPack)
    if (pack.packItemID == packID) found = &pack;
  return found;
}

bool SpecialOffer::IsOffered(const PlayerInfo& info, int64_t now) {
  // A profile first started on the 10th at 15:00 has its window end at 00:00 on the 12th, so the
  // offer covers the 10th and the 11th whatever the hour of the first start.
  return now <= DateDate(info.firstTime) && info.levelUnlock >= kFirstLevel &&
         !info.CheckHasPackID(static_cast<int>(kPackID));
}

std::optional<std::vector<ItemClaim>> SpecialOffer::Buy(PlayerInfo& info, Inventory& inventory,
                                                        const PackItem& pack) {
  std::optional<std::vector<ItemClaim>> granted;
  if (info.CheckHasPackID(static_cast<int>(pack.packItemID))) return granted;  // received once
  // The success callback writes to locals by reference, so it must run before Buy returns. If it
  // does not run, granted stays empty and nothing is recorded.
  pack.price.Buy(inventory,
                 [&] {
                   inventory.Add(pack.lstItemClaim);
                   info.lstPackID.push_back(static_cast<int>(pack.packItemID));
                   granted = pack.lstItemClaim;
                 },
                 {});
  return granted;
}

}  // namespace rb
