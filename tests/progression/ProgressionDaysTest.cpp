// The docs' three days with the progression (docs/progression-dayN.input), replayed headless on
// one store: each day's visit, claims and badges, as docs/progression.sh shows them offscreen.
#include <gtest/gtest.h>

#include "core/GameReport.h"
#include "core/Slot.h"
#include "progression/NoteNotify.h"
#include "progression/ProgressionFixture.h"
#include "support/SimRun.h"

namespace rb::test {
namespace {

class ProgressionDaysTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    GameReport::SetPrinter([this](const Json& e) {
      if (e.value("event", "") == "frame" && e.value("shown", false)) shown.push_back(e["name"]);
    });
  }
  void TearDown() override {
    GameReport::SetPrinter({});
    ProgressionTest::TearDown();
  }
  // One day: the game starts at `when` on the main scene, the player lands home, and the day's
  // script runs to its end.
  void Day(int day, const std::string& when, int frames) {
    shown.clear();
    HeadlessConfig config;
    config.store = &store;
    config.nowTicks = At(when);
    config.bootScene = GameSceneIndex::Main;
    config.seed = 26;
    config.inputScript = ReadWholeFile(std::string(REBOUND_SOURCE_DATA_DIR) +
                                       "/../docs/progression-day" + std::to_string(day) + ".input");
    ASSERT_FALSE(config.inputScript.empty());
    runner_ = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner_->Boot());
    if (day == 1) {  // the classic game of the desktop run finishes the first mission
      const MisOfDailySave& first = Info().dailyMissionSave.lstMission[0];
      Dispatch(first.TypeMision, first.Amount);
    }
    runner_->Step(frames);
  }
  void EndDay() {
    runner_->Shutdown();
    runner_.reset();
    Quit();
  }
  bool Lit(NotifyType kind) { return Resources().NoteNotify().Find(kind)->HasNotify(); }

  std::vector<std::string> shown;
  std::unique_ptr<HeadlessRunner> runner_;
  SlotScope emptySlots_ = Slots::AllowEmpty();
};

TEST_F(ProgressionDaysTest, ThreeDaysOfGiftsMemberRewardsAMissionTheTrackAndBadges) {
  Start("2026-02-28T09:00:00");  // the profile: 40 levels, 34 bricks this season
  Info().levelUnlock = 40;
  Info().royalPassSave.amountBrick = 34;
  Quit();

  Day(1, "2026-03-01T09:00:00", 640);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"HomeFrame", "DailyRewardPopup", "RewardPopup",
                                      "SpecialOfferPopup", "RewardPopup", "DailyMissionPopup",
                                      "RewardPopup", "RoyalPassPopup", "RewardPopup"}));
  EXPECT_EQ(Info().dailySave.indexReward, 0);
  EXPECT_EQ(Info().vipSave.TimeLastGetReward, At("2026-03-01T09:00:00"));
  EXPECT_TRUE(Info().dailyMissionSave.lstMission[0].Claimed);
  EXPECT_EQ(Info().royalPassSave.lstLevelSave.size(), 2u);  // level 1, both lines
  EXPECT_FALSE(Lit(NotifyType::NotifyMission));             // pressed after it was lit
  EXPECT_FALSE(Lit(NotifyType::NotifyRoyalPass));
  EndDay();

  Day(2, "2026-03-02T08:30:00", 300);
  EXPECT_EQ(shown, (std::vector<std::string>{"HomeFrame", "DailyRewardPopup", "RewardPopup",
                                             "RewardPopup", "DailyMissionPopup"}));
  EXPECT_EQ(Info().dailySave.indexReward, 1);
  EXPECT_FALSE(Info().dailyMissionSave.lstMission[0].Claimed);  // the day's new missions
  EXPECT_FALSE(Lit(NotifyType::NotifyMission));
  EndDay();

  Day(3, "2026-03-03T20:00:00", 700);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"HomeFrame", "DailyRewardPopup", "RewardPopup", "VideoFrame",
                                      "RewardPopup", "SettingPopup", "RateUsPopup"}));
  EXPECT_EQ(Info().dailySave.indexReward, 2);
  EXPECT_EQ(Info().lstPackID, (std::vector<int>{16, 17, 18}));
  EXPECT_TRUE(Info().RateUs());
  EndDay();
}

}  // namespace
}  // namespace rb::test
