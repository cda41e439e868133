// Daily missions: the draw, the refresh across days and starts of the game, progress from the
// play events, claims and the new mission after a video, the countdown and bad content.
#include "progression/DailyMissions.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"
#include "progression/Countdown.h"
#include "progression/NoteNotify.h"
#include "progression/ProgressionFixture.h"

namespace rb::test {
namespace {

// Runs daily missions through a whole profile: Start loads or creates one and does the day's
// refresh, Dispatch feeds play events into the slots, and Restart saves and reloads at a new time.
// Some tests overwrite the drawn missions through Set to get fixed kinds and targets, while others
// call Refresh, GetNewMission or ClaimMission directly on the save. The draw is random, so tests
// that leave it alone check rules such as distinct kinds rather than particular missions. The
// plain TESTs cover tier choice, text and countdown, which need no profile.
class DailyMissionsTest : public ProgressionTest {
 protected:
  // This is a reference into the live profile, so a test's edits are what the next Dispatch, claim
  // or restart works on.
  std::vector<MisOfDailySave>& Slots() { return Info().dailyMissionSave.lstMission; }
  // Puts a mission of `type` with `target` in slot 0.
  MisOfDailySave& Set(TypeMission type, int target) {
    // Slot 0 must exist, so Start has to come first. The returned reference is good only while the
    // list is neither rebuilt nor reallocated.
    MisOfDailySave& slot = Slots()[0];
    slot.TypeMision = type;
    slot.Amount = target;
    slot.CurAmount = 0;
    slot.Claimed = false;
    // The claim test counts on this reward: 40 of item 1.
    slot.ItemClaim = {1, 40};
    for (size_t i = 1; i < Slots().size(); ++i)  // the others of kinds the test does not send
      Slots()[i].TypeMision = i == 1 ? TypeMission::PlayMode : TypeMission::UsePowerUps;
    return slot;
  }
};

// A set drops repeats, so comparing its size with the slot count shows whether kinds are distinct:
// three slots with two of one kind give 2.
std::set<TypeMission> Kinds(const std::vector<MisOfDailySave>& slots) {
  std::set<TypeMission> kinds;
  for (const auto& slot : slots) kinds.insert(slot.TypeMision);
  return kinds;
}

TEST(DailyMissionDraw, TierAndTargetText) {
  struct Tier {
    int b;
    int tier;
  };
  // The pairs sit on both sides of each threshold: 59 is still tier 0 and 60 is tier 1, 89 is
  // still tier 1 and 90 is tier 2. With the flag set the number no longer matters and the tier is
  // 2.
  for (const Tier& t :
       {Tier{0, 0}, Tier{59, 0}, Tier{60, 1}, Tier{89, 1}, Tier{90, 2}, Tier{100, 2}}) {
    EXPECT_EQ(DailyMissions::TierFor(t.b, false), t.tier) << t.b;
    EXPECT_EQ(DailyMissions::TierFor(t.b, true), 2) << t.b;
  }
  // Each complete [x] is replaced, not just the first. Text without one, including the unclosed
  // "[x", comes back unchanged.
  EXPECT_EQ(DailyMissions::FillTarget("Destroy [x] bricks", 150), "Destroy 150 bricks");
  EXPECT_EQ(DailyMissions::FillTarget("[x] and [x]", 7), "7 and 7");
  EXPECT_EQ(DailyMissions::FillTarget("Play a level", 3), "Play a level");
  EXPECT_EQ(DailyMissions::FillTarget("[x", 3), "[x");
}

TEST_F(DailyMissionsTest, AFreshProfileGetsThreeMissionsOfThreeKindsAndTheBadge) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {  // different draws, same rules
    SCOPED_TRACE(seed);
    // An empty store makes Start create a new profile, so no seed inherits the missions of the one
    // before.
    store.DeleteAll();
    store.Flush();
    Start("2026-03-01T10:00:00");
    Random::Seed(seed);
    DailyMissionSave& save = Info().dailyMissionSave;
    // Start has already drawn today's missions. Zeroing the time makes them look old; otherwise
    // the Refresh below, at the same moment, would keep them and the seed would have no effect.
    save.TimeGetMission = 0;
    // Created after Start, so that the count of 1 below belongs to the explicit Refresh and not to
    // the one at start-up.
    NotifyEvents events;
    ASSERT_TRUE(DailyMissions::Refresh(save, DailyMissions::Data(), At("2026-03-01T10:00:00")));
    ASSERT_EQ(save.lstMission.size(), 3u);
    EXPECT_EQ(Kinds(save.lstMission).size(), 3u);
    EXPECT_EQ(save.TimeGetMission, At("2026-03-01T10:00:00"));
    EXPECT_EQ(events.Count(NotifyType::NotifyMission), 1);
    for (const auto& slot : save.lstMission) {
      EXPECT_EQ(slot.CurAmount, 0);
      EXPECT_FALSE(slot.Claimed);
      EXPECT_EQ(slot.Content.find("[x]"), std::string::npos);
      // Together with the check above, this shows the placeholder gave way to this slot's own
      // target.
      EXPECT_NE(slot.Content.find(std::to_string(slot.Amount)), std::string::npos);
    }
    Quit();
  }
  Start("2026-03-01T10:00:00");  // the start-up refresh lit the mission badge
  EXPECT_TRUE(Resources().NoteNotify().Find(NotifyType::NotifyMission)->HasNotify());
}

TEST_F(DailyMissionsTest, MissionsAreReplacedAtTheFirstStartOfALaterLocalDay) {
  struct Case {
    const char* restartAt;
    bool replaced;
  };
  const Case cases[] = {
      {"2026-03-01T23:59:59", false},
      {"2026-03-02T00:00:00", true},
      {"2026-03-09T12:00:00", true},
      {"2026-02-27T12:00:00", false},  // the clock set back: the day's missions stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restartAt);
    store.DeleteAll();
    store.Flush();
    Start("2026-03-01T10:00:00");
    // Target 500 and progress 7 mark the mission, so a redraw that happens to pick BreakBricks
    // again is not mistaken for the old one.
    Set(TypeMission::BreakBricks, 500);
    Dispatch(TypeMission::BreakBricks, 7);
    Restart(c.restartAt);
    ASSERT_EQ(Slots().size(), 3u);
    const bool kept = Slots()[0].TypeMision == TypeMission::BreakBricks &&
                      Slots()[0].Amount == 500 && Slots()[0].CurAmount == 7;
    EXPECT_EQ(kept, !c.replaced);
    // The stored time moves only with a replacement. After the clock is set back it stays at 1
    // March, so later days are still measured from there.
    EXPECT_EQ(Info().dailyMissionSave.TimeGetMission,
              At(c.replaced ? c.restartAt : "2026-03-01T10:00:00"));
    Quit();
  }
}

TEST_F(DailyMissionsTest, ProgressCompletesOnceAndKeepsCountingPastTheTarget) {
  Start("2026-03-01T10:00:00");
  MisOfDailySave& slot = Set(TypeMission::GetStart, 6);
  NotifyEvents events;
  // Half of the target of 6. The second 3 reaches it and sends the one event; the last 1 takes the
  // count to 7 without another.
  Dispatch(TypeMission::GetStart, 3);
  EXPECT_EQ(events.Count(NotifyType::NotifyMission), 0);
  EXPECT_FALSE(slot.Complate());
  Dispatch(TypeMission::BreakBricks, 1);  // another kind
  Dispatch(TypeMission::GetStart, 3);
  EXPECT_EQ(events.Count(NotifyType::NotifyMission), 1);
  EXPECT_TRUE(slot.Complate());
  Dispatch(TypeMission::GetStart, 1);
  EXPECT_EQ(events.Count(NotifyType::NotifyMission), 1);
  EXPECT_EQ(slot.CurAmount, 7);
  EXPECT_EQ(slot.GetLocalize(), "7/6");
  EXPECT_GE(slot.GetPercent(), 1.f);
}

TEST_F(DailyMissionsTest, AClaimPaysOnceAndAClaimedSlotStillCounts) {
  Start("2026-03-01T10:00:00");
  MisOfDailySave& slot = Set(TypeMission::BreakBricks, 5);
  const int coins = Held(1);
  // Refused claims come back empty and must not pay, which the single +40 at the end confirms. The
  // claims cover an unfinished slot, a second claim and index 5 in a list of three.
  EXPECT_FALSE(DailyMissions::ClaimMission(Info().dailyMissionSave, Items(), 0));  // not done
  Dispatch(TypeMission::BreakBricks, 5);
  EXPECT_EQ(DailyMissions::ClaimMission(Info().dailyMissionSave, Items(), 0), ItemClaim(1, 40));
  EXPECT_FALSE(DailyMissions::ClaimMission(Info().dailyMissionSave, Items(), 0));
  EXPECT_FALSE(DailyMissions::ClaimMission(Info().dailyMissionSave, Items(), 5));  // no slot
  EXPECT_EQ(Held(1), coins + 40);
  Dispatch(TypeMission::BreakBricks, 2);
  EXPECT_EQ(slot.CurAmount, 7);
  EXPECT_TRUE(slot.Claimed);
}

TEST_F(DailyMissionsTest, AVideoRefillsAClaimedSlotWithAHardMissionOfAnUnusedKind) {
  Start("2026-03-01T10:00:00");
  DailyMissionSave& save = Info().dailyMissionSave;
  const DailyMissionData& data = DailyMissions::Data();
  EXPECT_FALSE(DailyMissions::GetNewMission(save, data, 0));  // an open slot keeps its mission
  // The kind is drawn at random, so one round could pass by luck; twenty make a repeated kind very
  // likely to show.
  for (int round = 0; round < 20; ++round) {
    // Taken before the refill, so it includes slot 0's own kind: the new mission may repeat
    // neither its neighbours nor the one it replaces.
    const auto before = Kinds(save.lstMission);
    save.lstMission[0].Claimed = true;
    ASSERT_TRUE(DailyMissions::GetNewMission(save, data, 0));
    const MisOfDailySave& slot = save.lstMission[0];
    EXPECT_EQ(before.count(slot.TypeMision), 0u);
    EXPECT_EQ(Kinds(save.lstMission).size(), 3u);
    // Tier 2 is the top of the three, the same one TierFor gives when its flag is set.
    EXPECT_EQ(slot.Level, 2);
    EXPECT_FALSE(slot.Claimed);
    EXPECT_EQ(slot.CurAmount, 0);
  }
}

TEST_F(DailyMissionsTest, TooFewKindsRepeatAKindAfterTheLastTry) {
  Start("2026-03-01T10:00:00");
  DailyMissionData data;
  // With one kind for three slots, distinct kinds are impossible. The draw must give up and repeat
  // the kind instead of searching forever.
  data.lstMission = {
      {TypeMission::BreakBricks, "Destroy [x]", {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}}}};
  DailyMissionSave save;
  ASSERT_TRUE(DailyMissions::Refresh(save, data, At("2026-03-02T10:00:00")));
  EXPECT_EQ(save.lstMission.size(), 3u);
  EXPECT_EQ(Kinds(save.lstMission).size(), 1u);
  // The day is later, so a refresh is due, but with no kinds to draw from it reports false.
  EXPECT_FALSE(DailyMissions::Refresh(save, DailyMissionData{}, At("2026-03-05T10:00:00")));
}

TEST(DailyMissionCountdown, ShowsTheTimeToTheNextLocalMidnight) {
  struct Case {
    const char* now;
    const char* text;
  };
  // Midnight itself counts to the following midnight, giving 24 hours and not zero. At 13:05:09,
  // 47109 of the day's 86400 seconds are gone, and the remaining 39291 read 10 : 54 : 51.
  const Case cases[] = {
      {"2026-03-01T23:59:30", "Next in 00 : 00 : 30"},
      {"2026-03-02T00:00:00", "Next in 24 : 00 : 00"},
      {"2026-03-02T00:00:01", "Next in 23 : 59 : 59"},
      {"2026-03-02T13:05:09", "Next in 10 : 54 : 51"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Countdown::Text(Countdown::ToNextMidnight(At(c.now))), c.text) << c.now;
  // A negative span is shown as zero, and hours run on past 24 instead of wrapping into days.
  EXPECT_EQ(Countdown::Text(-5 * Ticks::PerSecond), "Next in 00 : 00 : 00");
  EXPECT_EQ(Countdown::Text(50 * Ticks::PerHour), "Next in 50 : 00 : 00");
}

TEST_F(DailyMissionsTest, KindsThatBreakTheRulesAreLeftOutWithTheirPlace) {
  Start("2026-03-01T10:00:00");
  // Start may log too; clearing here lets the messages be compared as an exact list.
  logs.Clear();
  DailyMissionData data;
  // Only the first kind is sound. Each of the others breaks one rule, and a single bad tier is
  // enough to drop its whole kind, as the unknown item in the middle tier of the third shows.
  data.LoadAsset(Json::parse(R"({"lstMission": [
      {"typeMission": 1, "content": "a", "lstMissionLvl": [{"amount": 1}, {"amount": 2}, {"amount": 3}]},
      {"typeMission": 2, "content": "b", "lstMissionLvl": [{"amount": 1}, {"amount": 2}]},
      {"typeMission": 3, "content": "c", "lstMissionLvl": [{"amount": 1}, {"amount": 2, "itemClaim": {"id": 404, "amount": 1}}, {"amount": 3}]},
      {"typeMission": 4, "content": "d", "lstMissionLvl": [{"amount": 0}, {"amount": 2}, {"amount": 3}]},
      {"typeMission": 9, "content": "e", "lstMissionLvl": [{"amount": 1}, {"amount": 2}, {"amount": 3}]}
    ]})"),
                 "missions.json");
  ASSERT_EQ(data.lstMission.size(), 1u);
  // A tier that names no reward falls back to 10 of item 1.
  EXPECT_EQ(data.lstMission[0].GetMissionLevelByIndex(2).itemClaim, ItemClaim(1, 10));
  EXPECT_EQ(logs.Messages(),
            (std::vector<std::string>{
                "missions.json: lstMission[1].lstMissionLvl: 2 tiers, 3 are needed; mission kind "
                "left out",
                "missions.json: lstMission[2].lstMissionLvl[1].itemClaim: unknown item id 404; "
                "mission kind left out",
                "missions.json: lstMission[3].lstMissionLvl[0].amount: target 0 is below 1; "
                "mission kind left out",
                "missions.json: lstMission[4].typeMission: unknown mission type 9; mission kind "
                "left out",
                "missions.json: lstMission: 1 mission types; four are needed for three different "
                "missions a day"}));
}

}  // namespace
}  // namespace rb::test
