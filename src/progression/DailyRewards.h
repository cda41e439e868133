// The seven-day gift calendar: offered from level index 7 until the seventh gift is received,
// one gift per local day, one step per claim (missed days skip nothing), doubled after a video.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "player/ItemClaim.h"
#include "player/PlayerInfo.h"
#include "progression/ShopData.h"

namespace rb {

class Inventory;

class DailyRewards {
 public:
  static constexpr int kDays = 7;
  static constexpr int kFirstLevel = 7;  // offered once levelUnlock is above 6

  // ViewDailyReward.status
  enum Status { Received = 0, Claimable = 1, Later = 2 };

  static const ShopData& Data();  // GameResource.DailiReward

  // The calendar button shows and the calendar may open by itself.
  static bool IsOffered(const PlayerInfo& info);
  // The status of day `position` (0..6) at `now`.
  static int DayStatus(const DailyRewardSave& save, int position, int64_t now);
  // Receives today's gift, its amounts multiplied: the pack's id joins lstPackID, the calendar
  // steps on. The granted claims, or nothing when a gift was already received today or the
  // calendar has no gift for the next day.
  static std::optional<std::vector<ItemClaim>> GetReward(PlayerInfo& info, Inventory& inventory,
                                                         const ShopData& data, int multiplier,
                                                         int64_t now);
};

// The member daily reward: every player is a member.
class MemberReward {
 public:
  // 200 coins, 1 of item 20 and 1 of item 2, in that order.
  static std::vector<ItemClaim> Claims();
  // Grants it and stamps the day; nothing when it was already received today.
  static std::optional<std::vector<ItemClaim>> Grant(PlayerInfo& info, Inventory& inventory,
                                                     int64_t now);
};

// The special offer: a pack offered in the profile's first two local days once levelUnlock is
// above 28, until it is received.
class SpecialOffer {
 public:
  static constexpr int kWindowDays = 2;
  static constexpr int kFirstLevel = 29;
  static constexpr rb::PackItemID kPackID = rb::PackItemID::Special01;

  static const ShopData& Data();  // GameResource.SpecialOffer
  // The last pack of the offer's list with `packID`, or null.
  static const PackItem* FindPack(const ShopData& data, rb::PackItemID packID);
  // The end of the window: the local date of the profile's first day plus two days.
  static int64_t DateDate(int64_t firstTime) {
    return Ticks::DateOf(firstTime) + kWindowDays * Ticks::PerDay;
  }
  // Whether the home visit queues the offer (the per-run flag aside).
  static bool IsOffered(const PlayerInfo& info, int64_t now);
  // Pays the pack's price; on success grants its claims, records its id and answers them.
  static std::optional<std::vector<ItemClaim>> Buy(PlayerInfo& info, Inventory& inventory,
                                                   const PackItem& pack);
};

}  // namespace rb
