// The profile document and its operations: exact text, reading rules, stars, unlocking and
// the milestone queue.
#include "player/PlayerInfo.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/JsonFields.h"
#include "game/PlayerClassicInfo.h"
#include "player/ConstantItemID.h"
#include "player/DataTurnPlayGame.h"
#include "player/Inventory.h"
#include "player/PlayerFixture.h"
#include "sort/BrickSortModeData.h"

namespace rb::test {
namespace {

// Comparing the dumped text, not only the values, also pins the names and the order of the fields.
std::string Text(const PlayerInfo& info) {
  return DumpJson(ToJson(info));
}

// Reads into a new profile, so members the text leaves out keep their defaults. The result is
// expected to be true even when single members are refused; "playInfo" is the path that log lines
// put before a member's name.
PlayerInfo Read(const std::string& text) {
  PlayerInfo info;
  EXPECT_TRUE(FromJson(Json::parse(text), info, "playInfo"));
  return info;
}

class PlayerInfoTest : public PlayerTest {};

TEST_F(PlayerInfoTest, NewProfileDocumentHasTheFieldsInOrderWithTheirDefaults) {
  // The stamp in firstTime comes from the services clock, which SetUp has already fixed, so the
  // expected text can be built from FixedNow().
  PlayerInfo info;
  EXPECT_EQ(Text(info),
            "{\"firstTime\":" + std::to_string(FixedNow()) +
                ",\"levelUnlock\":0,\"cLevel\":0,\"ballID\":61,\"lstLevels\":[],"
                "\"lstModeSave\":[],\"vipSave\":{\"TimeLastGetReward\":0},"
                "\"dailySave\":{\"indexReward\":6,\"LateTimeGet\":0},"
                "\"dailyMissionSave\":{\"TimeGetMission\":0,\"lstMission\":[]},"
                "\"royalPassSave\":{\"timeStart\":0,\"lstLevelSave\":[],\"timeStartSession\":0,"
                "\"amountBrick\":0,\"idBooster\":2},\"rateUs\":false,\"lstPackID\":[]}");
}

TEST_F(PlayerInfoTest, FullProfileReadsBackToTheSameText) {
  // Every nested record filled in; odd tick values would lose their last digit in a double.
  const std::string text =
      "{\"firstTime\":638712345678901235,\"levelUnlock\":41,\"cLevel\":39,\"ballID\":66,"
      "\"lstLevels\":[{\"lv\":-2,\"s\":-1},{\"lv\":0,\"s\":3},{\"lv\":1,\"s\":1}],"
      "\"lstModeSave\":[{\"ModeType\":1,\"Score\":37},{\"ModeType\":3,\"Score\":12}],"
      "\"vipSave\":{\"TimeLastGetReward\":638712345678901237},"
      "\"dailySave\":{\"indexReward\":2,\"LateTimeGet\":638712345678901239},"
      "\"dailyMissionSave\":{\"TimeGetMission\":638712345678901241,\"lstMission\":["
      "{\"TypeMision\":1,\"Content\":\"Destroy 50 bricks\",\"Amount\":50,\"CurAmount\":57,"
      "\"ItemClaim\":{\"id\":1,\"amount\":10},\"Claimed\":true,\"Level\":0},"
      "{\"TypeMision\":2,\"Content\":\"Play \\\"10\\\" minutes \\u00e9\",\"Amount\":10,"
      "\"CurAmount\":3,\"ItemClaim\":{\"id\":4,\"amount\":2},\"Claimed\":false,\"Level\":2}]},"
      "\"royalPassSave\":{\"timeStart\":638712345678901243,\"lstLevelSave\":["
      "{\"Level\":1,\"TypeRoyal\":0},{\"Level\":1,\"TypeRoyal\":1}],"
      "\"timeStartSession\":9223372036854775807,\"amountBrick\":321,\"idBooster\":5},"
      "\"rateUs\":true,\"lstPackID\":[16,17,24]}";
  PlayerInfo info = Read(text);
  EXPECT_EQ(info.firstTime, 638712345678901235);
  // The largest int64 is the strictest case: a double would round it up to 2^63, which no longer
  // fits the type.
  EXPECT_EQ(info.royalPassSave.timeStartSession, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(info.dailyMissionSave.lstMission.at(1).ItemClaim, ItemClaim(4, 2));
  // nlohmann writes the é as UTF-8, not as the escape; the second trip is byte-exact.
  std::string once = Text(info);
  EXPECT_EQ(Text(Read(once)), once);
  // Comparing parsed values covers the first trip, where the texts themselves differ only in how
  // the é is written. Without this, a member lost on the first read would go unnoticed, since both
  // later texts would lack it.
  EXPECT_EQ(Json::parse(once), Json::parse(text));
}

TEST_F(PlayerInfoTest, ReadingKeepsDefaultsForMissingMistypedAndOutOfRangeMembers) {
  // Four members here are refused: the string "7", 4294967296, the bare 7 in lstLevels and the
  // number 1 for rateUs. The unknown member and the missing ones are passed over without a log
  // line. Since 4294967296 is 2^32 and would also be cut down to 0 in 32 bits, the log count is
  // what tells a refusal from a truncation.
  PlayerInfo info = Read(
      "{\"levelUnlock\":\"7\",\"cLevel\":4294967296,\"ballID\":70,\"unknown\":1,"
      "\"dailySave\":{\"LateTimeGet\":5},\"lstLevels\":[{\"lv\":3},7,{\"lv\":4,\"s\":2}],"
      "\"dailyMissionSave\":{\"lstMission\":[{\"Amount\":5}]},\"rateUs\":1}");
  EXPECT_EQ(info.firstTime, FixedNow());  // missing: the new profile's stamp
  EXPECT_EQ(info.levelUnlock, 0);         // a string is not an integer
  EXPECT_EQ(info.cLevel, 0);              // does not fit an int
  EXPECT_EQ(info.ballID, 70);
  EXPECT_EQ(info.dailySave.indexReward, 6);
  EXPECT_EQ(info.dailySave.LateTimeGet, 5);
  ASSERT_EQ(info.lstLevels.size(), 2u);  // the entry that is not a record is left out
  // A record without "s" keeps the default of -1, the same value a level has before its first
  // stars.
  EXPECT_EQ(info.lstLevels[0].s, -1);
  EXPECT_EQ(info.lstLevels[1].s, 2);
  // The mission gave only its Amount, so its reward is the default claim.
  EXPECT_EQ(info.dailyMissionSave.lstMission.at(0).ItemClaim, ItemClaim(1, 10));
  EXPECT_FALSE(info.rateUs);
  // One line per refused member, naming where it sits.
  EXPECT_EQ(logs.lines.size(), 4u);
  EXPECT_NE(logs.Messages().at(0).find("playInfo.levelUnlock"), std::string::npos);
}

// Callers hold the returned reference while other levels are added, so growing the list must not
// move the records already in it.
TEST_F(PlayerInfoTest, LevelSavesAreMadeOnDemandAndStayValid) {
  PlayerInfo info;
  LevelSave& placeholder = info.GetLevelSave(-3);
  for (int level = 0; level < 100; ++level) info.GetLevelSave(level);
  // The same address shows two things: the second call found the record instead of adding another,
  // and a hundred additions left it in place.
  EXPECT_EQ(&info.GetLevelSave(-3), &placeholder);
  EXPECT_EQ(placeholder.lv, -3);
  EXPECT_EQ(placeholder.s, -1);
  // The placeholder -3 plus levels 0 to 99 make 101; negative levels get a record like the others.
  EXPECT_EQ(info.lstLevels.size(), 101u);
  info.cLevel = 42;
  // Level 42 already has a record from the loop, so both calls must lead to that one.
  EXPECT_EQ(&info.GetCurrentLevelSave(), &info.GetLevelSave(42));
}

TEST_F(PlayerInfoTest, StarCounterFollowsTheStarsOfTheLatestWin) {
  Resources();
  Inventory& inventory = Resources()->Inventory();
  InventoryEvents events;
  PlayerInfo info;
  LevelSave& level0 = info.GetLevelSave(0);
  struct Step {
    int stars;
    int storedAfter;
    int counterAfter;
  };
  // First win with 2, a better replay, a worse replay, the same again (no change at all).
  for (Step step : {Step{2, 2, 2}, Step{3, 3, 3}, Step{1, 1, 1}, Step{1, 1, 1}}) {
    // The counter moves by the new stars minus the stored ones, with the initial -1 counted as 0.
    // So 2 gives +2, then 3 gives +1, then 1 gives -2, and the repeated 1 gives no change and no
    // event.
    level0.AddStar(step.stars);
    EXPECT_EQ(level0.s, step.storedAfter);
    EXPECT_EQ(inventory.GetItem(ConstantItemID::StarPoint).Amount(), step.counterAfter);
  }
  // Another level adds its own stars to the shared counter: 1 left from level 0 plus 3 makes 4.
  info.GetLevelSave(1).AddStar(3);
  EXPECT_EQ(inventory.GetItem(ConstantItemID::StarPoint).Amount(), 4);
  using P = std::pair<int, int>;
  // Events carry the difference, not the new total, and 59 is the id of the star item.
  EXPECT_EQ(events.seen, (std::vector<P>{{59, 2}, {59, 1}, {59, -2}, {59, 3}}));
}

TEST_F(PlayerInfoTest, WinningUnlocksOnlyTheNewestLevelBeforeTheLast) {
  struct Case {
    int levelUnlock, cLevel, levelMax, unlockAfter;
  };
  // The unlock rises by one only when cLevel equals levelUnlock and the next index is still below
  // levelMax. Levels count from 0, so with 100 levels 98 goes to 99, while 99 stays because 100 is
  // not a level.
  for (Case c : {Case{0, 0, 100, 1},     // won the newest level
                 Case{5, 3, 100, 5},     // won an older one
                 Case{98, 98, 100, 99},  // the last level becomes reachable
                 Case{99, 99, 100, 99},  // won the last level
                 Case{0, 0, 0, 0}}) {    // no level data
    PlayerInfo info;
    info.levelUnlock = c.levelUnlock;
    info.cLevel = c.cLevel;
    info.SetNextUnlockLevel(c.levelMax);
    EXPECT_EQ(info.levelUnlock, c.unlockAfter) << c.levelUnlock << "/" << c.cLevel;
  }
}

TEST_F(PlayerInfoTest, WinAndCloseResultPlaysTheNewestLevelNext) {
  Resources();
  PlayerInfo info;
  info.SetCurrentLevel();       // play button
  info.SetNextUnlockLevel(50);  // result shown
  // After the first call levelUnlock is 1 while cLevel is still 0, so this one counts as winning
  // an older level. Moving cLevel forward before this call would unlock a second level.
  info.SetNextUnlockLevel(50);  // result closed: no second unlock
  info.cLevel = info.levelUnlock;
  EXPECT_EQ(info.levelUnlock, 1);
  EXPECT_EQ(info.cLevel, 1);
}

TEST_F(PlayerInfoTest, MilestoneLevelsQueueTheirActionInOrder) {
  // This must be a reference: CheckAction fills the run's own queue, and a copy would stay empty.
  auto& queue = Resources()->DataTurnPlayGame().QueneAction;
  PlayerInfo info;
  for (int level : {11, 12, 15, 20, 21, 35, 50, 89, 90, 91}) info.CheckAction(level);
  // CheckAction also stores the level it is given as the newest unlocked one.
  EXPECT_EQ(info.levelUnlock, 91);
  std::vector<NameAction> queued;
  // A queue can only be read from its front, so the loop empties it while collecting.
  for (; !queue.empty(); queue.pop()) queued.push_back(queue.front());
  EXPECT_EQ(queued, (std::vector<NameAction>{NameAction::ShowRoyalPass, NameAction::TakeBallLv20,
                                             NameAction::ShowDailyMission, NameAction::TakeBallLv50,
                                             NameAction::TakeBallLv90}));
}

// Holds each action until the test completes it, as screens do until they have appeared.
class HeldActions : public IActionRunner {
 public:
  void DoAction(NameAction action, std::function<void()> onComplete) override {
    started.push_back(action);
    pending = std::move(onComplete);
  }
  void CompleteCurrent() {
    // The callback is taken out before it runs, because running it may start the next action,
    // which stores a new callback in pending. Clearing pending afterwards would wipe that one and
    // stall the queue.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::vector<NameAction> started;
  std::function<void()> pending;
};

TEST_F(PlayerInfoTest, QueuedActionsRunOneAfterAnother) {
  DataTurnPlayGame& run = Resources()->DataTurnPlayGame();
  run.DoAction();  // no runner, nothing queued: nothing happens
  PlayerInfo info;
  info.CheckAction(12);
  info.CheckAction(20);
  run.DoAction();  // no runner yet: the queue waits
  EXPECT_EQ(run.QueneAction.size(), 2u);

  HeldActions runner;
  // The runner is registered for the whole program by plain pointer, so it has to be unregistered
  // before this local object goes away.
  DataTurnPlayGame::SetActionRunner(&runner);
  run.DoAction();
  EXPECT_EQ(runner.started, std::vector<NameAction>{NameAction::ShowRoyalPass});
  // Completing an action is enough to start the next one; DoAction is not called again from here.
  runner.CompleteCurrent();
  EXPECT_EQ(runner.started,
            (std::vector<NameAction>{NameAction::ShowRoyalPass, NameAction::TakeBallLv20}));
  runner.CompleteCurrent();
  EXPECT_TRUE(run.QueneAction.empty());
  EXPECT_FALSE(runner.pending);  // the end of the queue starts nothing
  DataTurnPlayGame::SetActionRunner(nullptr);
}

TEST_F(PlayerInfoTest, ModeSaveAlwaysReportsTheModesCurrentBest) {
  Resources()->ClassicInfo().SetCurrentLevel(37);
  Resources()->SortModeData().ul = 12;
  // The stored 99 is higher than the run's 37 on purpose: it shows that the run's value replaces
  // the stored one, not that the larger of the two wins.
  PlayerInfo info = Read("{\"lstModeSave\":[{\"ModeType\":1,\"Score\":99}]}");
  EXPECT_EQ(info.GetModeSave(GameMode::Classic).Score, 37);
  EXPECT_EQ(info.GetModeSave(GameMode::Sort).Score, 12);
  EXPECT_EQ(info.GetModeSave(GameMode::Normal).Score, 0);
  // The entry read from the text is reused for Classic, and asking for Sort and Normal adds one
  // each.
  EXPECT_EQ(info.lstModeSave.size(), 3u);
}

TEST_F(PlayerInfoTest, DerivedValuesFollowTheRunData) {
  auto* resources = Resources();
  PlayerInfo info;
  EXPECT_EQ(info.BallID(), 61);
  // A ball on trial hides the chosen one until IDBallTry is -1 again. SetBallID still stores the
  // choice meanwhile, so 64 shows up once the trial ends.
  resources->DataTurnPlayGame().IDBallTry = 72;
  EXPECT_EQ(info.BallID(), 72);
  info.SetBallID(64);
  EXPECT_EQ(info.ballID, 64);
  EXPECT_EQ(info.BallID(), 72);
  resources->DataTurnPlayGame().IDBallTry = -1;
  EXPECT_EQ(info.BallID(), 64);

  EXPECT_FALSE(info.GoldenAnim());
  resources->Inventory().Add(ConstantItemID::GoldenAim, 1);
  EXPECT_TRUE(info.GoldenAnim());

  info.lstPackID = {16, 24};
  EXPECT_TRUE(info.CheckHasPackID(24));
  EXPECT_FALSE(info.CheckHasPackID(18));
  // Id 0 counts as no pack, even when the list contains it.
  info.lstPackID.push_back(0);
  EXPECT_FALSE(info.CheckHasPackID(0));
}

}  // namespace
}  // namespace rb::test
