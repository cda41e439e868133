// The reload schedules of both providers after failed loads: the delay tables, the wrap after
// the last entry, and the reset after a success.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"

namespace rb::test {
namespace {

constexpr float kFrame = 0.25f;  // coarse frames: the tables run to 600 s

struct Schedule {
  const char* provider;
  std::function<int(SimulatedAds&)> loads;
  double startsAt;            // when the provider first asks for a video
  std::vector<double> waits;  // before each attempt: the first after the start, then per failure
};

class RetryScheduleTest : public AdsTest, public ::testing::WithParamInterface<Schedule> {
 protected:
  // The real time of every load the provider is asked for, from start-up until `count` loads.
  std::vector<double> AttemptTimes(const std::function<int(SimulatedAds&)>& loads, size_t count) {
    std::vector<double> times;
    if (loads(Sim()) > 0) times.push_back(0);  // asked while the scene booted
    int seen = loads(Sim());
    while (times.size() < count && Now() < 5000) {
      runner->Step();
      if (loads(Sim()) > seen) {
        times.push_back(Now());
        seen = loads(Sim());
      }
    }
    return times;
  }
};

TEST_P(RetryScheduleTest, FailedLoadsWaitAlongTheTableAndWrapAfterItsEnd) {
  const Schedule& s = GetParam();
  Boot(AdsMode::None, kFrame);
  std::vector<double> times = AttemptTimes(s.loads, s.waits.size());
  ASSERT_EQ(times.size(), s.waits.size());
  EXPECT_DOUBLE_EQ(times[0], s.startsAt + s.waits[0]) << s.provider;
  for (size_t i = 1; i < times.size(); ++i) {
    // A failure is heard at the end of the frame after its load; the wait starts there.
    EXPECT_DOUBLE_EQ(times[i] - times[i - 1], kFrame + s.waits[i])
        << s.provider << " attempt " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothProviders, RetryScheduleTest,
    ::testing::Values(
        // The mediation SDK reports itself initialised at the end of the first frame; its first
        // load waits 2 s, and the attempt after the 13th failure waits 2 s again.
        Schedule{"MediationAds",
                 [](SimulatedAds& a) { return a.mediation().loadRequests(); },
                 kFrame,
                 {2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600, 2}},
        // The video-ad SDK loads at start-up at once, and at once again after its 14th failure.
        Schedule{"VideoAds",
                 [](SimulatedAds& a) { return a.video().loadRequests(); },
                 0,
                 {0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600, 0}}),
    [](const auto& info) { return std::string(info.param.provider); });

TEST_F(AdsTest, ALoadedVideoResetsTheBackOffToTheFirstDelay) {
  Boot(AdsMode::Backup, kFrame);
  MediationAds* mediation = Mediation();
  ASSERT_TRUE(mediation);
  ASSERT_TRUE(StepUntil([&] { return Sim().mediation().loadRequests() == 5; }, 200));
  EXPECT_EQ(mediation->retryRewardVideoCount, 4);
  Sim().mediation().video().settings.fills = true;
  ASSERT_TRUE(StepUntil(
      [&] { return Sim().mediation().video().state() == SimulatedVideo::State::Ready; }, 200));
  EXPECT_EQ(mediation->retryRewardVideoCount, 0);

  // Watch it to the end; the next availability question schedules a load after 2 s.
  Outcome outcome;
  mediation->ShowRewardVideo(outcome.Success(), outcome.Failure());
  ASSERT_TRUE(StepUntil([&] { return outcome.Calls() > 0; }, 10));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_FALSE(mediation->isRequestingRewardVideo);
  const int loads = Sim().mediation().loadRequests();
  EXPECT_FALSE(mediation->HasRewardVideo());
  StepSeconds(2 - kFrame);
  EXPECT_EQ(Sim().mediation().loadRequests(), loads);
  StepSeconds(kFrame);
  EXPECT_EQ(Sim().mediation().loadRequests(), loads + 1);
}

}  // namespace
}  // namespace rb::test
