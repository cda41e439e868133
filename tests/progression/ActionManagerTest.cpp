// The start-of-visit actions: what a home visit queues, in which order the actions run, and
// how the queue waits for the popups.
#include "progression/ActionManager.h"

#include <gtest/gtest.h>

#include "player/ConstantItemID.h"
#include "progression/ProgressionFixture.h"

namespace rb::test {
namespace {

// Opens nothing: records what would open, and keeps each continuation for the test to run.
class FakeScreens : public IProgressionScreens {
 public:
  bool OpenScreen(NameAction action, std::function<void()> onShown) override {
    if (!opened.empty() && opened.back() == action && !closedTop) return false;  // on top
    opened.push_back(action);
    closedTop = false;
    pending = std::move(onShown);
    return true;
  }
  void ShowReward(const std::vector<ItemClaim>& items, bool vipTitle,
                  std::function<void()> onClose) override {
    rewards.push_back(items);
    vip.push_back(vipTitle);
    pending = std::move(onClose);
  }
  // The open screen finished appearing, or the reward popup was closed.
  void Continue() {
    auto next = std::exchange(pending, {});
    if (next) next();
  }
  std::vector<NameAction> opened;
  std::vector<std::vector<ItemClaim>> rewards;
  std::vector<bool> vip;
  std::function<void()> pending;
  bool closedTop = true;
};

class ActionManagerTest : public ProgressionTest {
 protected:
  void Start(const std::string& when) {
    ProgressionTest::Start(when);
    ActionManager::SetScreens(&screens);
  }
  void TearDown() override {
    ActionManager::SetScreens(nullptr);
    ProgressionTest::TearDown();
  }
  ActionManager& Actions() { return *ActionManager::Instance(); }
  std::vector<std::string> Run() {
    std::vector<std::string> names;
    for (NameAction a : Actions().ActionsRun()) names.push_back(NameActionName(a));
    return names;
  }
  FakeScreens screens;
};

TEST_F(ActionManagerTest, MilestonesComeFirstAndEachWaitsForThePreviousOne) {
  Start("2026-03-01T09:00:00");  // a new profile: inside the special offer window
  Info().CheckAction(20);
  Info().CheckAction(35);
  Actions().StartOfVisit();
  // The ball gift is shown first; nothing else runs until its popup is closed.
  EXPECT_EQ(Run(), (std::vector<std::string>{"TakeBallLv20"}));
  ASSERT_EQ(screens.rewards.size(), 1u);
  EXPECT_EQ(screens.rewards[0], (std::vector<ItemClaim>{{BallItemID::GiftLevel20, 1}}));
  EXPECT_EQ(Held(BallItemID::GiftLevel20), 1);
  screens.Continue();
  EXPECT_EQ(screens.opened, (std::vector<NameAction>{NameAction::ShowDailyMission}));
  // Screens follow as soon as the previous one has appeared; the member reward waits for its
  // popup, then the offer opens.
  screens.Continue();
  screens.Continue();
  screens.Continue();
  EXPECT_EQ(Run(), (std::vector<std::string>{"TakeBallLv20", "ShowDailyMission", "ShowDaily",
                                             "ShowVipReward", "ShowSpecialOffer"}));
  EXPECT_EQ(screens.vip, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Resources().DataTurnPlayGame().QueneAction.empty());
}

TEST_F(ActionManagerTest, WhatAVisitQueuesFollowsTheLevelTheDayAndTheRun) {
  struct Case {
    int levelUnlock;
    const char* visitAt;  // the profile began 2026-03-01 09:00
    std::vector<std::string> actions;
  };
  const Case cases[] = {
      {0, "2026-03-01T09:00:00", {"ShowVipReward"}},
      {7, "2026-03-01T09:00:00", {"ShowDaily", "ShowVipReward"}},
      {29, "2026-03-02T20:00:00", {"ShowDaily", "ShowVipReward", "ShowSpecialOffer"}},
      {29, "2026-03-03T00:00:01", {"ShowDaily", "ShowVipReward"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visitAt);
    store.DeleteAll();
    store.Flush();
    Start("2026-03-01T09:00:00");
    Info().levelUnlock = c.levelUnlock;
    SetNow(c.visitAt);
    Actions().StartOfVisit();
    for (int i = 0; i < 4; ++i) screens.Continue();
    EXPECT_EQ(Run(), c.actions);
    Quit();
    screens = FakeScreens{};
  }
}

TEST_F(ActionManagerTest, TheMemberRewardIsGrantedOncePerDayOverVisitsAndRestarts) {
  Start("2026-03-01T09:00:00");
  const int coins = Held(1);
  Actions().StartOfVisit();
  screens.Continue();
  Actions().StartOfVisit();  // a second visit the same day
  screens.Continue();
  EXPECT_EQ(screens.rewards.size(), 1u);
  EXPECT_EQ(Held(1), coins + 200);
  Restart("2026-03-01T22:00:00");
  Actions().StartOfVisit();
  EXPECT_EQ(Held(1), coins + 200);
  Restart("2026-03-02T07:00:00");
  Actions().StartOfVisit();
  EXPECT_EQ(Held(1), coins + 400);
}

TEST_F(ActionManagerTest, AQueuedMemberRewardTwiceInADayGrantsOnce) {
  Start("2026-03-01T09:00:00");
  const int coins = Held(1);
  auto& queue = Resources().DataTurnPlayGame().QueneAction;
  queue.push(NameAction::ShowVipReward);
  queue.push(NameAction::ShowVipReward);
  Resources().DataTurnPlayGame().DoAction();
  screens.Continue();
  EXPECT_EQ(Held(1), coins + 200);
  EXPECT_EQ(screens.rewards.size(), 1u);
}

TEST_F(ActionManagerTest, AScreenAlreadyOnTopStopsTheQueueUntilTheNextVisit) {
  Start("2026-03-01T09:00:00");
  Info().levelUnlock = 8;
  screens.opened = {NameAction::ShowDaily};
  screens.closedTop = false;  // the calendar is open on top
  Actions().StartOfVisit();
  EXPECT_EQ(Run(), (std::vector<std::string>{"ShowDaily"}));
  EXPECT_EQ(screens.rewards.size(), 0u);  // the member reward waits in the queue
  EXPECT_EQ(Resources().DataTurnPlayGame().QueneAction.size(), 1u);
  screens.closedTop = true;
  Resources().DataTurnPlayGame().ShowDailyRewar = true;  // the calendar was shown this run
  Actions().StartOfVisit();
  screens.Continue();
  EXPECT_EQ(screens.rewards.size(), 1u);
}

}  // namespace
}  // namespace rb::test
