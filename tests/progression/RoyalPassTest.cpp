// The royal pass: seasons across starts of the game, brick points, cell statuses, claims and
// the home widget's choice, on the shipped track and on small tracks.
#include "progression/RoyalPass.h"

#include <gtest/gtest.h>

#include "player/ConstantItemID.h"
#include "progression/NoteNotify.h"
#include "progression/ProgressionFixture.h"

namespace rb::test {
namespace {

// Argument order matters: the free reward comes before the royal one, and both have the same type,
// so a swap would still compile.
levelRoyalPass Row(int level, int amount, ItemClaim free, ItemClaim royal) {
  return {level, amount, free, royal};
}

// Thresholds 10, 30, 60 at levels 1, 2, 3.
RoyalPassData SmallTrack() {
  // Each row carries the same two rewards, 50 of item 1 (free) and 1 of item 2 (royal), so a sum
  // over claimed cells shows directly how many were granted.
  RoyalPassData data;
  data.lstRoyalPass = {Row(1, 10, {1, 50}, {2, 1}), Row(2, 30, {1, 50}, {2, 1}),
                       Row(3, 60, {1, 50}, {2, 1})};
  return data;
}

class RoyalPassTest : public ProgressionTest {};

// Whole elapsed days are what count: 21 days 23:59:59 is still 21 and keeps the season, and one
// second later it is 22 and resets. A reset clears the bricks and claims and moves the season's
// start to the restart time.
TEST_F(RoyalPassTest, SeasonResetsAtTheFirstStartMoreThan21DaysAfterItBegan) {
  struct Case {
    const char* restartAt;
    bool reset;
  };
  // The season begins 2026-03-01 10:00 (the first start of a new profile).
  const Case cases[] = {
      {"2026-03-22T10:00:00", false},  // 21 whole days
      {"2026-03-23T09:59:59", false},  // still 21 whole days
      {"2026-03-23T10:00:00", true},   // 22 days
      {"2026-06-01T08:00:00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restartAt);
    // Quit at the end of a case saves the profile, so the store is emptied to give the next case a
    // new one that begins its season on 2026-03-01.
    store.DeleteAll();
    store.Flush();
    Start("2026-03-01T10:00:00");
    RoyalPassSave& save = Info().royalPassSave;
    EXPECT_EQ(save.timeStartSession, At("2026-03-01T10:00:00"));  // a fresh profile resets
    Dispatch(TypeMission::BreakBricks, 40);
    // Leaves one recorded claim, so the restart can show that claims are kept or dropped together
    // with the bricks. It needs level 1 of the shipped track to lie within 40 bricks.
    ASSERT_TRUE(RoyalPass::Claim(save, RoyalPass::Data(), Items(), 1, TypeRoyalPass::Free));
    Restart(c.restartAt);
    // Read again through Info(), because Restart ended the run that `save` was taken from.
    const RoyalPassSave& after = Info().royalPassSave;
    EXPECT_EQ(after.amountBrick, c.reset ? 0 : 40);
    EXPECT_EQ(after.lstLevelSave.size(), c.reset ? 0u : 1u);
    EXPECT_EQ(after.timeStartSession, At(c.reset ? c.restartAt : "2026-03-01T10:00:00"));
    // The season's item id lies in 2..6 whether the season was kept or reset.
    EXPECT_GE(after.idBooster, 2);
    EXPECT_LE(after.idBooster, 6);
    Quit();
  }
}

TEST_F(RoyalPassTest, ASeasonStartInTheFutureIsTakenAsNowAndKeepsItsProgress) {
  Start("2026-03-10T10:00:00");
  Dispatch(TypeMission::BreakBricks, 40);
  Restart("2026-03-02T08:00:00");  // the player set the date back
  EXPECT_EQ(Info().royalPassSave.amountBrick, 40);
  EXPECT_EQ(Info().royalPassSave.timeStartSession, At("2026-03-02T08:00:00"));
  // The season now runs from the earlier date: 22 days after it, it resets.
  Restart("2026-03-24T08:00:00");
  // Counted from the original start on 2026-03-10 this would be only 14 days and the 40 bricks
  // would remain, so 0 shows that the earlier date was stored.
  EXPECT_EQ(Info().royalPassSave.amountBrick, 0);
}

TEST_F(RoyalPassTest, SeasonLabelCountsDaysFromTheProfilesFirstDay) {
  struct Case {
    const char* now;
    int shown;
  };
  const Case cases[] = {
      {"2026-03-01T23:59:59", 1}, {"2026-03-11T00:00:00", 1},  // 10 days
      {"2026-03-12T00:00:00", 2},                              // 11 days: 0.52 rounds up
      {"2026-04-01T12:00:00", 2},                              // 31 days
      {"2026-04-02T00:00:00", 3},                              // 32 days
      {"2026-02-01T00:00:00", 1},                              // before the profile began
  };
  // One run serves all cases: the session is worked out from the clock at each call, so moving the
  // clock, even backwards, is enough.
  Start("2026-03-01T09:00:00");
  for (const Case& c : cases) {
    SetNow(c.now);
    EXPECT_EQ(RoyalPass::GetSession() + 1, c.shown) << c.now;
  }
}

// Statuses: 0 is ahead of the current level, 1 reached and unclaimed, 2 claimed, 3 the level being
// worked on. A threshold counts as reached when the bricks equal it, so 10 bricks turn row 1 to 1
// and row 2 to 3.
TEST_F(RoyalPassTest, CellStatusesFollowTheCurrentLevel) {
  const RoyalPassData data = SmallTrack();
  struct Case {
    int bricks;
    int current;
    int statuses[3];  // rows 1..3, no claims
  };
  const Case cases[] = {
      {0, 1, {3, 0, 0}},  {9, 1, {3, 0, 0}},  {10, 2, {1, 3, 0}},
      {30, 3, {1, 1, 3}}, {60, 3, {1, 1, 1}}, {500, 3, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bricks);
    RoyalPassSave save;
    save.amountBrick = c.bricks;
    // The current level is the first whose threshold is not yet reached. Past the end it stays on
    // the last row, so 60 and 500 bricks both give level 3, whose cells are then 1 instead of 3.
    EXPECT_EQ(data.GetCurLevelData(c.bricks)->level, c.current);
    for (int r = 0; r < 3; ++r)
      for (TypeRoyalPass line : {TypeRoyalPass::Free, TypeRoyalPass::Royal})
        EXPECT_EQ(RoyalPass::CellStatus(save, data, data.lstRoyalPass[r], line), c.statuses[r]);
  }
  // Claims are recorded per level and line: taking the royal cell of level 1 leaves its free cell
  // claimable.
  RoyalPassSave save;
  save.amountBrick = 30;
  save.lstLevelSave = {{1, TypeRoyalPass::Royal}};
  EXPECT_EQ(RoyalPass::CellStatus(save, data, data.lstRoyalPass[0], TypeRoyalPass::Free), 1);
  EXPECT_EQ(RoyalPass::CellStatus(save, data, data.lstRoyalPass[0], TypeRoyalPass::Royal), 2);
}

TEST_F(RoyalPassTest, ReachingANewTrackLevelLightsTheBadgeOnce) {
  Start("2026-03-01T10:00:00");
  // Replaces the shipped track for this run, so the dispatched bricks are measured against 10, 30
  // and 60.
  GameResource::Instance()->Set(std::make_shared<RoyalPassData>(SmallTrack()));
  // Set directly, without a dispatch, to stand two bricks short of level 2; the recorder is
  // created afterwards and sees only what follows.
  Info().royalPassSave.amountBrick = 28;
  NotifyEvents events;
  Dispatch(TypeMission::BreakBricks, 1);  // 29
  Dispatch(TypeMission::GetStart, 3);     // not bricks: passes through
  EXPECT_EQ(events.Count(NotifyType::NotifyRoyalPass), 0);
  Dispatch(TypeMission::BreakBricks, 1);  // 30: level 2 reached
  EXPECT_EQ(events.Count(NotifyType::NotifyRoyalPass), 1);
  Dispatch(TypeMission::BreakBricks, 1);  // 31
  EXPECT_EQ(events.Count(NotifyType::NotifyRoyalPass), 1);
  // 28 + 1 + 1 + 1: the GetStart amount of 3 was not added.
  EXPECT_EQ(Info().royalPassSave.amountBrick, 31);
  EXPECT_TRUE(Resources().NoteNotify().Find(NotifyType::NotifyRoyalPass)->HasNotify());
}

TEST_F(RoyalPassTest, ClaimAllStacksEqualItemsAndGrantsEachCellOnce) {
  Start("2026-03-01T10:00:00");
  const RoyalPassData data = SmallTrack();
  RoyalPassSave& save = Info().royalPassSave;
  save.amountBrick = 30;  // rows 1 and 2 reached
  const int coins = Held(ConstantItemID::CoinId), gems = Held(ConstantItemID::GemId);

  // Four cells are claimed, two rows with two lines each. Rewards with the same id are merged, so
  // 50 + 50 coins and 1 + 1 gems come back as two entries.
  auto all = RoyalPass::ClaimAll(save, data, Items());
  EXPECT_EQ(all, (std::vector<ItemClaim>{{1, 100}, {2, 2}}));
  EXPECT_EQ(Held(ConstantItemID::CoinId), coins + 100);
  EXPECT_EQ(Held(ConstantItemID::GemId), gems + 2);
  EXPECT_TRUE(RoyalPass::ClaimAll(save, data, Items()).empty());  // nothing left
  // Level 2 was already taken by ClaimAll; a refused claim grants nothing, as the coin count below
  // confirms.
  EXPECT_FALSE(RoyalPass::Claim(save, data, Items(), 2, TypeRoyalPass::Free));
  EXPECT_FALSE(RoyalPass::Claim(save, data, Items(), 3, TypeRoyalPass::Free));  // ahead
  EXPECT_EQ(Held(ConstantItemID::CoinId), coins + 100);

  save.amountBrick = 60;
  EXPECT_EQ(RoyalPass::Claim(save, data, Items(), 3, TypeRoyalPass::Royal), ItemClaim(2, 1));
  // Four cells from ClaimAll plus the royal cell of level 3. Only that row's free cell is left for
  // the last ClaimAll.
  EXPECT_EQ(save.lstLevelSave.size(), 5u);
  EXPECT_EQ(RoyalPass::ClaimAll(save, data, Items()), (std::vector<ItemClaim>{{1, 50}}));
}

TEST_F(RoyalPassTest, TheLevel20RoyalCellOffersThreeOfTheSeasonsItem) {
  Start("2026-03-01T10:00:00");
  const RoyalPassData& data = RoyalPass::Data();
  const levelRoyalPass* row20 = data.Find(RoyalPass::kSpecialLevel);
  ASSERT_NE(row20, nullptr);
  RoyalPassSave& save = Info().royalPassSave;
  // Exactly the threshold, which is enough to make the row claimable.
  save.amountBrick = row20->amount;
  // Runs through the whole range a season's idBooster can take. The reward of this cell follows
  // the save, so it changes with idBooster while the track row stays the same.
  for (int item = 2; item <= 6; ++item) {
    save.idBooster = item;
    EXPECT_EQ(RoyalPass::CellReward(save, *row20, TypeRoyalPass::Royal), ItemClaim(item, 3));
  }
  save.idBooster = 5;
  const int held = Held(5);
  EXPECT_EQ(RoyalPass::Claim(save, data, Items(), 20, TypeRoyalPass::Royal), ItemClaim(5, 3));
  EXPECT_EQ(Held(5), held + 3);
}

// Look 1 with a level means a reward is waiting there, and the highest such level wins: 30 bricks
// with no claims gives level 2, and with level 2 claimed gives level 1. Look 0 shows the next
// level to reach. With everything claimed the look is 1 and there is no level.
TEST_F(RoyalPassTest, HomeWidgetDescribesTheLastUnclaimedReachedLevelElseTheNextOne) {
  const RoyalPassData data = SmallTrack();
  struct Case {
    int bricks;
    std::vector<int> claimedLevels;
    int look;
    int level;  // 0: the texts are left as they are
  };
  const Case cases[] = {
      {5, {}, 0, 1}, {30, {}, 1, 2}, {30, {2}, 1, 1}, {30, {1, 2}, 0, 3}, {60, {1, 2, 3}, 1, 0},
  };
  for (const Case& c : cases) {
    RoyalPassSave save;
    save.amountBrick = c.bricks;
    // Only the free cell is recorded, and that is enough for the widget to pass over the level
    // even though its royal cell is still open.
    for (int level : c.claimedLevels) save.lstLevelSave.push_back({level, TypeRoyalPass::Free});
    RoyalPass::HomeView view = RoyalPass::HomeState(save, data);
    EXPECT_EQ(view.look, c.look) << c.bricks;
    EXPECT_EQ(view.level ? view.level->level : 0, c.level) << c.bricks;
  }
  EXPECT_FLOAT_EQ(RoyalPass::Progress(15, 30), 0.5f);
  // A threshold of 0 gives a full bar instead of a division by zero.
  EXPECT_FLOAT_EQ(RoyalPass::Progress(15, 0), 1.f);
}

TEST_F(RoyalPassTest, TheMilestoneAtLevel12StartsTheFirstRealSeason) {
  Start("2026-03-01T10:00:00");
  Dispatch(TypeMission::BreakBricks, 25);
  SetNow("2026-03-04T18:00:00");
  // Passing level 12 only queues the action; the bricks and dates change when DoAction runs it.
  Info().CheckAction(12);
  NotifyEvents events;
  Resources().DataTurnPlayGame().DoAction();  // the home visit runs the queued ShowRoyalPass
  const RoyalPassSave& save = Info().royalPassSave;
  EXPECT_EQ(save.amountBrick, 0);  // bricks before the introduction are discarded
  EXPECT_EQ(save.timeStart, At("2026-03-04T18:00:00"));
  EXPECT_EQ(save.timeStartSession, At("2026-03-04T18:00:00"));
  EXPECT_EQ(events.Count(NotifyType::NotifyRoyalPass), 1);
}

TEST_F(RoyalPassTest, TrackLevelsThatBreakTheRulesAreLeftOutWithTheirPlace) {
  Start("2026-03-01T10:00:00");
  logs.Clear();
  RoyalPassData data;
  // Order is checked against the last row kept, not the last one read: level 4 at 5 bricks is
  // compared with level 1 at 10, since levels 2 and 3 were dropped. An empty reward (id 0, amount
  // 0) is accepted, so level 1 stays.
  data.LoadAsset(Json::parse(R"({"lstRoyalPass": [
      {"level": 1, "amount": 10, "itemClaimFree": {"id": 1, "amount": 5}, "itemClaimRoyal": {"id": 0, "amount": 0}},
      {"level": 2, "amount": 20, "itemClaimFree": {"id": 999, "amount": 5}, "itemClaimRoyal": {"id": 2, "amount": 1}},
      {"level": 3, "amount": 30, "itemClaimFree": {"id": 1, "amount": -5}, "itemClaimRoyal": {"id": 2, "amount": 1}},
      {"level": 4, "amount": 5, "itemClaimFree": {"id": 1, "amount": 5}, "itemClaimRoyal": {"id": 2, "amount": 1}},
      {"level": 5, "amount": 0, "itemClaimFree": {"id": 1, "amount": 5}, "itemClaimRoyal": {"id": 2, "amount": 1}},
      {"level": 6, "amount": 60, "itemClaimFree": {"id": 1, "amount": 5}, "itemClaimRoyal": {"id": 2, "amount": -1}},
      {"level": 7, "amount": 70, "itemClaimFree": {"id": 1, "amount": 5}, "itemClaimRoyal": {"id": 2, "amount": 1}}
    ]})"),
                 "track.json");
  // Levels 1 and 7 remain; gaps in the level numbers are allowed.
  ASSERT_EQ(data.lstRoyalPass.size(), 2u);
  EXPECT_EQ(data.lstRoyalPass[1].level, 7);
  // The index in each message is the row's place in the JSON, and a dropped row is reported once.
  // Level 5 also fails to follow level 1, but only its threshold of 0 is named.
  EXPECT_EQ(
      logs.Messages(),
      (std::vector<std::string>{
          "track.json: lstRoyalPass[1].itemClaimFree: unknown item id 999; track level left out",
          "track.json: lstRoyalPass[2].itemClaimFree: negative amount -5; track level left out",
          "track.json: lstRoyalPass[3]: level 4 at 5 bricks does not follow level 1 at 10 "
          "bricks; track level left out",
          "track.json: lstRoyalPass[4]: threshold 0 is not positive; track level left out",
          "track.json: lstRoyalPass[5].itemClaimRoyal: negative amount -1; track level left "
          "out"}));
}

TEST_F(RoyalPassTest, ShippedTrackLoadsCleanly) {
  Start("2026-03-01T10:00:00");
  logs.Clear();
  const auto data = LoadDataAsset<RoyalPassData>("RoyalPassData");
  // The special royal cell sits at level 20, so a shorter track could not hold it.
  EXPECT_GE(data->lstRoyalPass.size(), 20u);
  // The streamed front() is evaluated only when the check fails, so it is not called on an empty
  // list.
  EXPECT_TRUE(logs.Messages().empty()) << logs.Messages().front();
}

}  // namespace
}  // namespace rb::test
