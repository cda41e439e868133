// The gift calendar over successive days, the doubled claim and the end of the calendar; the
// member reward and the special offer window.
#include "progression/DailyRewards.h"

#include <gtest/gtest.h>

#include "player/ConstantItemID.h"
#include "progression/ProgressionFixture.h"

namespace rb::test {
namespace {

// Follows three gifts tied to the calendar: the seven-day gift list, the member reward and the
// special offer. Each call takes its time as an argument, so a test walks through days by passing
// new instants against one profile, and the profile's own records decide what is still due. The
// cases in a table therefore run in order, each starting from what the last one claimed. The later
// tests feed the loader faulty content and check the shipped data.
class DailyRewardsTest : public ProgressionTest {
 protected:
  // One status per day of the calendar: 0 is already claimed, 1 can be claimed now, 2 is still to
  // come. After a claim no day shows 1 until the next local day.
  std::vector<int> Statuses(int64_t now) {
    std::vector<int> out;
    for (int day = 0; day < DailyRewards::kDays; ++day)
      out.push_back(DailyRewards::DayStatus(Info().dailySave, day, now));
    return out;
  }
  // Sets the game's clock and passes the same instant to GetReward, so the two cannot disagree.
  // Only success is reported; the granted items are dropped.
  bool Claim(const std::string& when, int multiplier = 1) {
    SetNow(when);
    return DailyRewards::GetReward(Info(), Items(), DailyRewards::Data(), multiplier, At(when))
        .has_value();
  }
};

TEST_F(DailyRewardsTest, OneStepPerClaimAndMissedDaysSkipNothing) {
  Start("2026-03-01T09:00:00");
  Info().levelUnlock = 7;
  ASSERT_TRUE(DailyRewards::IsOffered(Info()));
  struct Step {
    const char* now;
    std::vector<int> before;  // statuses of days 1..7
    bool claims;
    int indexAfter;
  };
  // indexAfter is the zero-based day last claimed, so it reads 2 after three claims. A refused
  // step leaves it alone, and missed days do not advance it: on 5 March the third gift is due, not
  // the fifth.
  const Step steps[] = {
      {"2026-03-01T09:00:00", {1, 2, 2, 2, 2, 2, 2}, true, 0},
      {"2026-03-01T23:59:59", {0, 2, 2, 2, 2, 2, 2}, false, 0},  // once a day
      {"2026-03-02T00:00:00", {0, 1, 2, 2, 2, 2, 2}, true, 1},
      {"2026-03-05T18:00:00", {0, 0, 1, 2, 2, 2, 2}, true, 2},   // three days later: day 3
      {"2026-03-03T12:00:00", {0, 0, 0, 2, 2, 2, 2}, false, 2},  // clock set back: nothing
      {"2026-03-06T00:00:01", {0, 0, 0, 1, 2, 2, 2}, true, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.now);
    EXPECT_EQ(Statuses(At(s.now)), s.before);
    const int coins = Held(ConstantItemID::CoinId);
    EXPECT_EQ(Claim(s.now), s.claims);
    EXPECT_EQ(Info().dailySave.indexReward, s.indexAfter);
    if (!s.claims) {
      EXPECT_EQ(Held(ConstantItemID::CoinId), coins);
    }
  }
  // Four claims out of six steps leave four pack ids, in claim order, starting at 16 for the first
  // day.
  EXPECT_EQ(Info().lstPackID, (std::vector<int>{16, 17, 18, 19}));
}

TEST_F(DailyRewardsTest, TheDoubledClaimGrantsTwiceTheGift) {
  Start("2026-03-01T09:00:00");
  ShopData data;
  // A calendar of a single gift with two claims makes the doubling visible per item: 100 becomes
  // 200 and 1 becomes 2. It also lets the second day run past the end.
  data.lstPack.push_back({PackItemID::Daily_1, {{1, 100}, {3, 1}}, "", "", "Day 1", {}});
  const int coins = Held(1), bombs = Held(3);
  auto granted = DailyRewards::GetReward(Info(), Items(), data, 2, At("2026-03-01T09:00:00"));
  ASSERT_TRUE(granted);
  EXPECT_EQ(*granted, (std::vector<ItemClaim>{{1, 200}, {3, 2}}));
  EXPECT_EQ(Held(1), coins + 200);
  EXPECT_EQ(Held(3), bombs + 2);
  EXPECT_FALSE(DailyRewards::GetReward(Info(), Items(), data, 2, At("2026-03-01T20:00:00")));
  // A calendar with fewer gifts than days gives nothing past its end.
  EXPECT_FALSE(DailyRewards::GetReward(Info(), Items(), data, 1, At("2026-03-02T09:00:00")));
  // Refused claims do not move the index, so it still points at the first gift.
  EXPECT_EQ(Info().dailySave.indexReward, 0);
}

TEST_F(DailyRewardsTest, TheSeventhGiftEndsTheCalendarAcrossRestarts) {
  Start("2026-03-01T09:00:00");
  // The calendar opens at level 7: 6 is just short.
  Info().levelUnlock = 6;
  EXPECT_FALSE(DailyRewards::IsOffered(Info()));
  Info().levelUnlock = 7;
  for (int day = 1; day <= 7; ++day) {
    const std::string when = "2026-03-0" + std::to_string(day) + "T09:00:00";
    // Restarting before each claim means the calendar's position has to survive saving and
    // loading, not just stay in memory.
    Restart(when);
    EXPECT_TRUE(DailyRewards::IsOffered(Info())) << when;
    EXPECT_TRUE(Claim(when)) << when;
  }
  EXPECT_EQ(Info().lstPackID, (std::vector<int>{16, 17, 18, 19, 20, 21, 22}));
  // The level still qualifies, so only the finished calendar can withdraw the offer.
  Restart("2026-03-09T09:00:00");
  EXPECT_FALSE(DailyRewards::IsOffered(Info()));
}

TEST_F(DailyRewardsTest, TheMemberRewardComesOncePerLocalDay) {
  Start("2026-03-01T09:00:00");
  const int coins = Held(1);
  struct Case {
    const char* now;
    bool granted;
  };
  // A grant needs a later local day than the last one. The same evening and the clock set back
  // both give nothing, which leaves two grants of 200 coins for the 400 checked at the end.
  for (const Case& c : {Case{"2026-03-01T09:00:00", true}, Case{"2026-03-01T23:59:59", false},
                        Case{"2026-02-28T12:00:00", false}, Case{"2026-03-02T00:00:00", true}}) {
    auto granted = MemberReward::Grant(Info(), Items(), At(c.now));
    EXPECT_EQ(granted.has_value(), c.granted) << c.now;
    if (granted) {
      EXPECT_EQ(*granted, (std::vector<ItemClaim>{{1, 200}, {BoosterItemID::Thunder, 1}, {2, 1}}));
    }
  }
  EXPECT_EQ(Held(1), coins + 400);
}

TEST_F(DailyRewardsTest, TheSpecialOfferWindowIsTheProfilesFirstTwoDays) {
  Start("2026-03-01T15:00:00");  // the profile's first day
  Info().levelUnlock = 29;
  struct Case {
    const char* now;
    int levelUnlock;
    bool offered;
  };
  // The window is counted in local days, not in 48 hours from the profile's start: it began at
  // 15:00 on the 1st, yet closes just after midnight on the 3rd. Level 29 is the lowest that gets
  // the offer.
  const Case cases[] = {
      {"2026-03-01T15:00:00", 29, true},  {"2026-03-02T23:59:59", 29, true},
      {"2026-03-03T00:00:00", 29, true},  // the end of the window itself
      {"2026-03-03T00:00:01", 29, false}, {"2026-03-01T15:00:00", 28, false},
      {"2026-02-20T10:00:00", 40, true},  // clock set back before the profile
  };
  for (const Case& c : cases) {
    Info().levelUnlock = c.levelUnlock;
    EXPECT_EQ(SpecialOffer::IsOffered(Info(), At(c.now)), c.offered) << c.now;
  }
  Info().levelUnlock = 29;
  const PackItem* pack = SpecialOffer::FindPack(SpecialOffer::Data(), SpecialOffer::kPackID);
  ASSERT_NE(pack, nullptr);
  // Brings the balance to one below the price whatever the profile started with. The refused
  // purchase must then leave it untouched, and one more coin makes it exact.
  Items().Add(1, pack->price.amount - 1 - Held(1));
  EXPECT_FALSE(SpecialOffer::Buy(Info(), Items(), *pack));  // one coin short
  EXPECT_EQ(Held(1), pack->price.amount - 1);
  Items().Add(1, 1);
  const int bombs = Held(3);
  ASSERT_TRUE(SpecialOffer::Buy(Info(), Items(), *pack));
  EXPECT_EQ(Held(1), 0);
  EXPECT_GT(Held(3), bombs);
  // This time lies inside the window and the level qualifies, so it is the purchase that closes
  // the offer.
  EXPECT_FALSE(SpecialOffer::IsOffered(Info(), At("2026-03-01T16:00:00")));
  EXPECT_FALSE(SpecialOffer::Buy(Info(), Items(), *pack));  // never twice
}

TEST_F(DailyRewardsTest, BadGiftClaimsAreLeftOutOfTheirPackAndMissingDaysAreNamed) {
  Start("2026-03-01T09:00:00");
  logs.Clear();
  ShopData data;
  // A bad claim costs only itself: its pack stays with the claims that remain, unlike a mission
  // kind, which goes as a whole.
  data.LoadAsset(Json::parse(R"({"lstPack": [
      {"packItemID": 16, "lstItemClaim": [{"id": 1, "amount": 100}, {"id": 4040, "amount": 1}]},
      {"packItemID": 17, "lstItemClaim": [{"id": 3, "amount": -2}, {"id": 4, "amount": 1}]}
    ]})"),
                 "gifts.json");
  ASSERT_EQ(data.lstPack.size(), 2u);
  EXPECT_EQ(data.lstPack[0].lstItemClaim, (std::vector<ItemClaim>{{1, 100}}));
  EXPECT_EQ(data.lstPack[1].lstItemClaim, (std::vector<ItemClaim>{{4, 1}}));
  EXPECT_EQ(logs.Messages(),
            (std::vector<std::string>{
                "gifts.json: lstPack[0].lstItemClaim[1]: unknown item id 4040; claim left out",
                "gifts.json: lstPack[1].lstItemClaim[0]: negative amount -2; claim left out"}));

  // Two gifts for seven days: said once, and the calendar ends after its last gift.
  logs.Clear();
  // Puts the short calendar where DailyRewards::Data looks it up. Asking twice must still log the
  // shortage once.
  GameResource::Instance()->Set(std::make_shared<ShopData>(data), "DailiReward");
  DailyRewards::Data();
  DailyRewards::Data();
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].message.find("DailiReward.json: lstPack: 2 gifts for 7 days"),
            std::string::npos)
      << logs.lines[0].message;
}

TEST_F(DailyRewardsTest, ShippedGiftsAndOfferLoadCleanly) {
  Start("2026-03-01T09:00:00");
  logs.Clear();
  const auto gifts = LoadDataAsset<ShopData>("DailiReward");
  const auto offer = LoadDataAsset<ShopData>("SpecialOffer");
  ASSERT_EQ(gifts->lstPack.size(), 7u);
  // Pack ids have to rise with the day, 16 to 22, since other tests here read the claimed ids as
  // days in order.
  for (int day = 0; day < 7; ++day)
    EXPECT_EQ(static_cast<int>(gifts->lstPack[day].packItemID), 16 + day);
  EXPECT_NE(offer->GetPackByItemPack(PackItemID::Special01), nullptr);
  // The streamed front() is evaluated only when the check fails, so an empty list is never asked
  // for its first message.
  EXPECT_TRUE(logs.Messages().empty()) << logs.Messages().front();
}

}  // namespace
}  // namespace rb::test
