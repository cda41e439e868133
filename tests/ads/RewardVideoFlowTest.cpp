// Showing rewarded videos: which provider serves, when and how the caller hears back, the close
// delay, failures to display, and the connectivity check with its notice.
#include "ads/AdsFixture.h"
#include "ads/VideoFrame.h"
#include "platform/input/Input.h"
#include "ui/CommonHUD.h"

namespace rb::test {
namespace {

using State = SimulatedVideo::State;

TEST_F(AdsTest, AVideoWatchedToItsEndRewardsOnAFrameAfterItClosesAndIsReported) {
  Boot(AdsMode::Ready);
  WaitUntilLoaded();
  Outcome outcome;
  const double start = Now();
  AdsLogicManager::Instance()->ShowRewardVideo(outcome.Success(), outcome.Failure(), "revive");
  EXPECT_EQ(Sim().mediation().video().state(), State::Showing);  // the primary serves first
  // The reward comes only with the end of the countdown.
  StepSeconds(4.9);
  EXPECT_EQ(outcome.Calls(), 0);
  uint64_t closedAt = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!closedAt && Sim().mediation().video().state() != State::Showing)
          closedAt = Time::frameCount();
        return outcome.Calls() > 0;
      },
      2));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_NEAR(Now() - start, 5, 0.1);
  EXPECT_GT(outcome.frame, closedAt);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].dump(),
            R"({"event":"video","placement":"revive","completed":true,"provider":"MediationAds"})");
  // Exactly one callback, ever.
  StepSeconds(3);
  EXPECT_EQ(outcome.Calls(), 1);
}

// Closing early, on either provider, forfeits the reward: the failure action runs, the report
// says the video was not completed, and the provider loads its next video.
struct EarlyClose {
  const char* name;
  AdsMode mode;
  const char* provider;
  double callbackAfterClose;  // the mediation wrapper waits 0.2 s for a late reward
};

class EarlyCloseTest : public AdsTest, public ::testing::WithParamInterface<EarlyClose> {};

TEST_P(EarlyCloseTest, ClosingBeforeTheEndRunsTheFailureAndLoadsAgain) {
  const EarlyClose& c = GetParam();
  Boot(c.mode);
  SimulatedVideo& shown =
      c.mode == AdsMode::Backup ? Sim().video().video() : Sim().mediation().video();
  ASSERT_TRUE(StepUntil([&] { return shown.state() == State::Ready; }, 5));
  Outcome outcome;
  AdsLogicManager::Instance()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  StepSeconds(1);
  ASSERT_EQ(shown.state(), State::Showing);
  shown.Close();  // the player presses close
  const double closedAt = Now();
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 2));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.successes, 0);
  EXPECT_NEAR(Now() - closedAt, c.callbackAfterClose, 0.05);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["completed"], false);
  EXPECT_EQ(reports[0]["provider"], c.provider);
  ASSERT_TRUE(StepUntil([&] { return shown.state() == State::Ready; }, 3));  // loaded again
}

INSTANTIATE_TEST_SUITE_P(
    BothProviders, EarlyCloseTest,
    ::testing::Values(EarlyClose{"Mediation", AdsMode::Ready, "MediationAds", 0.2 + 2.0 / 60},
                      EarlyClose{"Backup", AdsMode::Backup, "VideoAds", 2.0 / 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, ARewardHeardWithinTheCloseDelayStillCounts) {
  Boot(AdsMode::Ready, 1.f / 60.f, [](SimulatedAds& ads) {
    ads.mediation().video().settings.rewardLateBy = 0.1f;  // the SDK reports it after the close
  });
  WaitUntilLoaded();
  Outcome outcome;
  Manager()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 7));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.failures, 0);
  EXPECT_TRUE(Mediation()->earnedRewardVideo);
}

TEST_F(AdsTest, TheBackupServesWhenThePrimaryHasNoVideo) {
  Boot(AdsMode::Backup);
  ASSERT_TRUE(StepUntil([&] { return Manager()->HasRewardVideo(); }, 2));
  EXPECT_FALSE(Mediation()->HasRewardVideo());
  Outcome outcome;
  Manager()->ShowRewardVideo(outcome.Success(), outcome.Failure(), "dailyGift");
  EXPECT_EQ(Sim().video().video().state(), State::Showing);
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 6));
  EXPECT_EQ(outcome.successes, 1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["provider"], "VideoAds");
  EXPECT_EQ(reports[0]["placement"], "dailyGift");
  // The backup loads its next video at once.
  ASSERT_TRUE(StepUntil([&] { return Video()->HasRewardVideo(); }, 1));
}

TEST_F(AdsTest, WithoutAVideoTheManagerFailsAtOnceAndTheLogicShowsTheNotice) {
  Boot(AdsMode::None);
  StepSeconds(3);
  Outcome outcome;
  Manager()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  EXPECT_EQ(outcome.failures, 1);                 // at once, not on a later frame
  Manager()->ShowRewardVideo(outcome.Success());  // no failure action: nothing runs
  AdsLogicManager::Instance()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  StepSeconds(1);
  EXPECT_EQ(outcome.Calls(), 1);
  EXPECT_EQ(notices, std::vector<std::string>{"No ads available at this time"});
  EXPECT_TRUE(reports.empty());
}

TEST_F(AdsTest, WithoutAConnectionTheNoticeShowsEvenWithAVideoLoaded) {
  Boot(AdsMode::Offline);
  WaitUntilLoaded();
  EXPECT_TRUE(Manager()->HasRewardVideo());
  EXPECT_FALSE(AdsLogicManager::CanShowRewardVideo());
  Outcome outcome;
  AdsLogicManager::Instance()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  StepSeconds(6);
  EXPECT_EQ(outcome.Calls(), 0);
  EXPECT_EQ(notices, std::vector<std::string>{"No ads available at this time"});
  EXPECT_EQ(Sim().mediation().video().state(), State::Ready);  // nothing was shown
  EXPECT_TRUE(frames.empty());
}

TEST_F(AdsTest, AskingWithNothingLoadedStartsOneLoadPerProviderWithNoneScheduled) {
  Boot(AdsMode::Ready);
  WaitUntilLoaded();
  // Watched to the end, the primary schedules nothing until it is asked again.
  Outcome watched;
  Manager()->ShowRewardVideo(watched.Success(), watched.Failure());
  ASSERT_TRUE(StepUntil([&] { return watched.Calls() > 0; }, 6));
  ASSERT_FALSE(Mediation()->isRequestingRewardVideo);
  const int loads = Sim().mediation().loadRequests();

  EXPECT_TRUE(Manager()->HasRewardVideo());  // the backup has one
  EXPECT_TRUE(Mediation()->isRequestingRewardVideo);
  EXPECT_TRUE(Manager()->HasRewardVideo());
  EXPECT_FALSE(Mediation()->HasRewardVideo());
  StepSeconds(2.1);
  EXPECT_EQ(Sim().mediation().loadRequests(), loads + 1);
  EXPECT_TRUE(Mediation()->HasRewardVideo());
}

TEST_F(AdsTest, QuestionsDuringAShowingDoNotLoseItsCallbacks) {
  Boot(AdsMode::Ready);
  WaitUntilLoaded();
  Outcome outcome;
  Manager()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  // A screen polling availability while the video plays would start the primary's next load,
  // and a load clears the showing's callbacks.
  for (int i = 0; i < 6 * 60 && outcome.Calls() == 0; ++i) {
    Mediation()->HasRewardVideo();
    runner->Step();
  }
  EXPECT_EQ(outcome.successes, 1);
}

TEST_F(AdsTest, ASecondRequestWhileAVideoShowsFailsAndTheFirstStillEnds) {
  Boot(AdsMode::Ready);
  WaitUntilLoaded();
  Outcome first, second;
  Manager()->ShowRewardVideo(first.Success(), first.Failure());
  Manager()->ShowRewardVideo(second.Success(), second.Failure());  // the backup cannot show now
  ASSERT_TRUE(StepUntil([&] { return first.Calls() > 0; }, 6));
  EXPECT_EQ(second.failures, 1);
  EXPECT_EQ(first.successes, 1);
  EXPECT_EQ(first.failures + second.successes, 0);
}

TEST_F(AdsTest, AVideoThatCannotBeDisplayedFailsOnTheNextFrameAndLoadsAgain) {
  Boot(AdsMode::Ready, 1.f / 60.f,
       [](SimulatedAds& ads) { ads.mediation().video().settings.failToShow = true; });
  WaitUntilLoaded();
  Outcome outcome;
  const uint64_t askedAt = Time::frameCount();
  Mediation()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  EXPECT_EQ(outcome.Calls(), 0);
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 1));
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_GT(outcome.frame, askedAt);
  EXPECT_TRUE(Mediation()->isRequestingRewardVideo);
  EXPECT_EQ(logs.Count("[MediationAds] OnRewardVideoAdFailedToShow: id = sim-rewarded-android, "
                       "errorCode = -23."),
            1);
}

TEST_F(AdsTest, SkipModeClosesEveryVideoEarly) {
  Boot(AdsMode::Skip);
  WaitUntilLoaded();
  // The second request comes while the primary still waits to reload: the backup serves it.
  for (int video = 0; video < 2; ++video) {
    ASSERT_TRUE(StepUntil([&] { return AdsLogicManager::CanShowRewardVideo(); }, 5));
    Outcome outcome;
    AdsLogicManager::Instance()->ShowRewardVideo(outcome.Success(), outcome.Failure());
    ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 4));
    EXPECT_EQ(outcome.failures, 1);
  }
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["completed"], false);
  EXPECT_EQ(reports[1]["completed"], false);
  EXPECT_EQ(reports[0]["provider"], "MediationAds");
  EXPECT_EQ(reports[1]["provider"], "VideoAds");
}

// The frame a player sees: over everything, the countdown in whole seconds; the back key does
// not skip the video, and its close button forfeits the reward.
TEST_F(AdsTest, TheVideoFrameCountsDownAndItsCloseButtonForfeitsTheReward) {
  Boot(AdsMode::Ready);
  WaitUntilLoaded();
  Outcome watched;
  AdsLogicManager::Instance()->ShowRewardVideo(watched.Success(), watched.Failure());
  VideoFrame* frame = CommonHUD::Instance()->GetActiveFrame<VideoFrame>();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->titleText->text, "Video");
  EXPECT_EQ(frame->countdownText->text, "5");
  EXPECT_EQ(frame->rewardText->text, "Watch to the end to earn your reward");
  StepSeconds(2);
  EXPECT_EQ(frame->countdownText->text, "3");
  Input::QueueKey(KeyCode::Escape);
  runner->Step();
  EXPECT_TRUE(frame->Showed());
  ASSERT_TRUE(StepUntil([&] { return watched.Calls() > 0; }, 4));
  EXPECT_EQ(watched.successes, 1);
  EXPECT_FALSE(frame->Showed());
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]["name"], "VideoFrame");
  EXPECT_EQ(frames[0]["shown"], true);
  ASSERT_EQ(frames[0]["buttons"].size(), 1u);
  EXPECT_EQ(frames[0]["buttons"][0]["name"], "closeButton");
  EXPECT_EQ(frames[1]["shown"], false);

  Outcome closed;
  AdsLogicManager::Instance()->ShowRewardVideo(closed.Success(), closed.Failure());
  StepSeconds(1);
  ASSERT_TRUE(frame->Showed());
  frame->closeButton->Click();
  ASSERT_TRUE(StepUntil([&] { return closed.Calls() > 0; }, 1));
  EXPECT_EQ(closed.failures, 1);
  EXPECT_FALSE(frame->Showed());
  EXPECT_EQ(watched.Calls(), 1);
}

TEST_F(AdsTest, CallbacksRunWhileTheGameIsPaused) {
  Boot(AdsMode::Ready);
  WaitUntilLoaded();
  Time::SetTimeScale(0);  // a popup paused play; videos and their delays run on real time
  Outcome outcome;
  Manager()->ShowRewardVideo(outcome.Success(), outcome.Failure());
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 6));
  EXPECT_EQ(outcome.successes, 1);
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace rb::test
