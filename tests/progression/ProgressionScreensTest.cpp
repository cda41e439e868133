// The progression's screens in the main scene, driven as a player drives them: the home visit's
// calendar and member reward, the gift claims, the royal pass track, a mission claim, the
// badges on the home widgets, the special offer and the rating prompt.
#include <gtest/gtest.h>

#include <functional>

#include "audio/SettingPopup.h"
#include "core/Slot.h"
#include "hud/StartLevelPopup.h"
#include "player/ConstantItemID.h"
#include "progression/ActionManager.h"
#include "progression/DailyMissionPopup.h"
#include "progression/DailyRewardPopup.h"
#include "progression/HomeFeatures.h"
#include "progression/NoteNotifyView.h"
#include "progression/ProgressionFixture.h"
#include "progression/RateUsPopup.h"
#include "progression/RoyalPassPopup.h"
#include "progression/SpecialOfferPopup.h"
#include "ui/NotificationText.h"
#include "ui/PopupHUD.h"
#include "ui/RewardPopup.h"
#include "ui/TopPage.h"
#include "ui/UiLinks.h"

namespace rb::test {
namespace {

// The first node named `name` under `t`, depth first.
Transform* FindNode(Transform& t, const std::string& name) {
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* child = t.GetChild(i);
    if (child->gameObject()->name == name) return child;
    if (Transform* found = FindNode(*child, name)) return found;
  }
  return nullptr;
}

class ProgressionScreensTest : public ProgressionTest {
 protected:
  // A profile made on 2026-02-28 that has unlocked `levelUnlock`.
  void Prepare(int levelUnlock) {
    Start("2026-02-28T09:00:00");
    Info().levelUnlock = levelUnlock;
    Quit();
  }
  // The game starts at `when` on the main scene and the player lands home (the home tab runs the
  // start-of-visit actions as it shows).
  void StartHome(const std::string& when) {
    Start(when, GameSceneIndex::Main);
    Wait(1);
  }
  // The visit's screens, answered by closing them.
  void CloseVisit() {
    while (Hud().GetFrameOnTop()) {
      Hud().Hide();
      Wait(0.6f);
    }
  }
  PopupHUD& Hud() { return *PopupHUD::Instance(); }
  template <class F>
  bool OnTop() {
    return Hud().IsFrameOnTop(Hud().GetFrame<F>());
  }
  std::string Notice() { return NotificationText::Instance()->text->text; }

  // The main scene runs without the screens of the layers still to come.
  SlotScope emptySlots_ = Slots::AllowEmpty();
};

TEST_F(ProgressionScreensTest, TheHomeVisitOpensTheCalendarOnceARunAndItsGiftOnceADay) {
  Prepare(8);
  StartHome("2026-03-01T10:00:00");
  // The calendar opened, then the member reward over it.
  ASSERT_TRUE(OnTop<RewardPopup>());
  EXPECT_EQ(Hud().GetFrame<RewardPopup>()->title->text, "VIP REWARDS");
  ASSERT_TRUE(Click("closeButton"));
  Wait(0.6f);
  ASSERT_TRUE(OnTop<DailyRewardPopup>());
  DailyRewardPopup* calendar = Hud().GetFrame<DailyRewardPopup>();
  EXPECT_EQ(calendar->lstViewDaily[0]->status, 1);
  EXPECT_EQ(calendar->lstViewDaily[1]->status, 2);

  const int coins = Held(1);
  ASSERT_TRUE(Click("btnClaim"));
  Wait(0.5f);
  ASSERT_TRUE(OnTop<RewardPopup>());
  EXPECT_EQ(Held(1), coins + 100);
  ASSERT_TRUE(Click("closeButton"));
  Wait(0.6f);
  EXPECT_EQ(calendar->lstViewDaily[0]->status, 0);
  EXPECT_FALSE(Click("btnClaim"));  // hidden for the rest of the day
  calendar->GetRewardX2();
  EXPECT_EQ(Notice(), DailyRewardPopup::kReceived);
  EXPECT_EQ(Held(1), coins + 100);
  ASSERT_TRUE(Click("btnClose"));
  Wait(0.6f);

  UiLinks::homeFeatures.get()->ActionFrame();  // back home in the same run
  Wait(1);
  EXPECT_FALSE(Hud().GetFrameOnTop());
  EXPECT_EQ(ActionManager::Instance()->ActionsRun().size(), 2u);

  Quit();
  StartHome("2026-03-02T08:00:00");   // the next day
  ASSERT_TRUE(Click("closeButton"));  // the member reward again
  Wait(0.6f);
  ASSERT_TRUE(OnTop<DailyRewardPopup>());
  EXPECT_EQ(Hud().GetFrame<DailyRewardPopup>()->lstViewDaily[1]->status, 1);
}

TEST_F(ProgressionScreensTest, TheTrackClaimsEverythingReachedThenSaysSo) {
  Prepare(12);
  StartHome("2026-03-01T10:00:00");
  CloseVisit();
  Info().royalPassSave.amountBrick = 80;  // the first two track levels of the shipped track
  RoyalPassPopup* popup = Hud().Show<RoyalPassPopup>();
  Wait(0.5f);
  EXPECT_EQ(popup->questText->text, "Destroy 150 bricks");
  EXPECT_EQ(popup->progressText->text, "80/150");
  EXPECT_EQ(popup->levelText->text, "3");
  ASSERT_GE(popup->rows.size(), 3u);
  EXPECT_EQ(popup->rows[1]->partRoyal->Status, 1);
  EXPECT_EQ(popup->rows[2]->partFree->Status, 3);

  popup->rows[0]->partFree->Claim();  // one cell: 50 coins
  Wait(0.2f);
  ASSERT_TRUE(OnTop<RewardPopup>());
  EXPECT_EQ(popup->rows[0]->partFree->Status, 2);
  ASSERT_TRUE(Click("closeButton"));
  Wait(0.6f);
  const int gems = Held(ConstantItemID::GemId);
  ASSERT_TRUE(Click("btnClaimAll"));
  Wait(0.3f);
  EXPECT_EQ(Hud().GetFrame<RewardPopup>()->VisibleItemCount(), 3);  // gem, bomb, thunder
  EXPECT_EQ(Held(ConstantItemID::GemId), gems + 1);
  EXPECT_EQ(popup->rows[1]->partRoyal->Status, 2);
  ASSERT_TRUE(Click("closeButton"));
  Wait(0.6f);
  ASSERT_TRUE(Click("btnClaimAll"));
  EXPECT_EQ(Notice(), "You have received all gifts !!");
  EXPECT_EQ(Info().royalPassSave.lstLevelSave.size(), 4u);

  Dispatch(TypeMission::BreakBricks, 70);  // the header follows the bricks while it is open
  EXPECT_EQ(popup->progressText->text, "150/240");
}

TEST_F(ProgressionScreensTest, AFinishedMissionIsClaimedFromItsSlotAndTheBadgesFollow) {
  Prepare(40);
  StartHome("2026-03-01T10:00:00");
  CloseVisit();
  HomeFeatures* home = World::FindObjectOfType<HomeFeatures>();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->dailyMission->gameObject()->activeSelf());
  EXPECT_TRUE(home->homeRoyalPass->gameObject()->activeSelf());
  NoteNotifyView* badge = home->dailyMission->GetComponent<NoteNotifyView>();
  EXPECT_TRUE(badge->status);  // the day's new missions

  ASSERT_TRUE(Click("dailyMission"));  // the press clears the badge and opens the missions
  Wait(0.5f);
  EXPECT_FALSE(badge->status);
  EXPECT_FALSE(Resources().NoteNotify().Find(NotifyType::NotifyMission)->HasNotify());
  ASSERT_TRUE(OnTop<DailyMissionPopup>());
  DailyMissionPopup* popup = Hud().GetFrame<DailyMissionPopup>();
  ViewDailyMission* slot = popup->viewDailyMissions[0].get();
  const MisOfDailySave mission = Info().dailyMissionSave.lstMission[0];
  EXPECT_EQ(slot->btnHandler->txtDisplay->text, "GO");

  Dispatch(mission.TypeMision, mission.Amount);  // done: the slot and the badge follow at once
  EXPECT_EQ(slot->btnHandler->txtDisplay->text, "CLAIM");
  EXPECT_EQ(slot->progressText->text,
            std::to_string(mission.Amount) + "/" + std::to_string(mission.Amount));
  EXPECT_TRUE(badge->status);
  const int held = Held(mission.ItemClaim.id);
  ASSERT_TRUE(Click("btnHandler"));
  Wait(0.3f);
  EXPECT_EQ(Held(mission.ItemClaim.id), held + mission.ItemClaim.amount);
  EXPECT_EQ(slot->typeDisplay->indexSelect, 1);  // the claimed look
  EXPECT_TRUE(Info().dailyMissionSave.lstMission[0].Claimed);
}

TEST_F(ProgressionScreensTest, AHiddenBadgeShowsWhatItsNodeRecordedAndThePressClearsIt) {
  Prepare(40);
  StartHome("2026-03-01T10:00:00");
  CloseVisit();
  HomeFeatures* home = World::FindObjectOfType<HomeFeatures>();
  NoteNotifyView* badge = home->homeRoyalPass->button->GetComponent<NoteNotifyView>();
  badge->DisNotify();
  EXPECT_FALSE(badge->badge->activeSelf());
  home->gameObject()->SetActive(false);
  EventDispatcher::Instance().Dispatch(EventKey::NotifyEvent{NotifyType::NotifyRoyalPass});
  EXPECT_FALSE(badge->status);
  home->gameObject()->SetActive(true);
  EXPECT_TRUE(badge->status);
  EXPECT_TRUE(badge->badge->activeSelf());
  ASSERT_TRUE(Click("button"));  // the widget's press opens the track and clears its badge
  Wait(0.5f);
  EXPECT_TRUE(OnTop<RoyalPassPopup>());
  EXPECT_FALSE(badge->status);
  EXPECT_FALSE(Resources().NoteNotify().Find(NotifyType::NotifyRoyalPass)->HasNotify());
}

TEST_F(ProgressionScreensTest, TheSpecialOfferSellsItsPackOnce) {
  Prepare(30);
  StartHome("2026-03-01T10:00:00");   // inside the window (until 2026-03-02 00:00)
  ASSERT_TRUE(Click("closeButton"));  // the member reward over the calendar
  Wait(0.6f);
  ASSERT_TRUE(OnTop<SpecialOfferPopup>());
  SpecialOfferPopup* offer = Hud().GetFrame<SpecialOfferPopup>();
  EXPECT_EQ(offer->countdownText->text, "Next in 14 : 00 : 00");
  EXPECT_EQ(offer->priceText->text, offer->specialPack->price.PriceLocalize());
  Items().Add(1, 400 - Held(1));
  ASSERT_TRUE(Click("btnBuy"));
  Wait(0.6f);
  EXPECT_EQ(Held(1), 0);
  EXPECT_TRUE(Info().CheckHasPackID(static_cast<int>(PackItemID::Special01)));
  EXPECT_FALSE(Hud().ContainsActiveFrame(offer));
  Quit();
  StartHome("2026-03-01T20:00:00");
  for (NameAction action : ActionManager::Instance()->ActionsRun())
    EXPECT_NE(action, NameAction::ShowSpecialOffer);
}

TEST_F(ProgressionScreensTest, FiveStarsOpenTheStorePageAndFourOnlyThank) {
  struct Case {
    const char* star;
    bool opens;
  };
  for (const Case& c : {Case{"star3", false}, Case{"star4", true}}) {
    SCOPED_TRACE(c.star);
    Start("2026-03-01T10:00:00", GameSceneIndex::Main);
    RateUsPopup* popup = Hud().Show<RateUsPopup>();
    Wait(0.5f);
    EXPECT_EQ(popup->contentDisplay->indexSelect, 0);
    EXPECT_FALSE(Click("btnRate"));  // shown once a star is chosen
    ASSERT_TRUE(Click(c.star));
    ASSERT_TRUE(Click("btnRate"));
    EXPECT_EQ(popup->contentDisplay->indexSelect, 1);
    EXPECT_TRUE(Info().RateUs());
    EXPECT_EQ(Runner().urlOpener().Opened().size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_EQ(Runner().urlOpener().Opened()[0], popup->storePageAndroid);
    }
    Quit();
    store.DeleteAll();
    store.Flush();
  }
}

TEST_F(ProgressionScreensTest, AWatchedVideoDoublesTheGiftAndRefillsAClaimedMission) {
  Prepare(40);
  StartHome("2026-03-01T10:00:00");
  CloseVisit();
  // Without a connection no video plays: the notice says so and nothing changes.
  Runner().reachability().Set(NetworkReachability::NotReachable);
  DailyRewardPopup* calendar = Hud().Show<DailyRewardPopup>();
  Wait(0.5f);
  ASSERT_TRUE(Click("btnClaimx2"));
  Wait(6.5f);
  EXPECT_EQ(Notice(), "No ads available at this time");
  EXPECT_EQ(Info().dailySave.indexReward, 6);

  Runner().reachability().Set(NetworkReachability::ReachableViaLocalArea);
  const int coins = Held(1);
  ASSERT_TRUE(Click("btnClaimx2"));
  Wait(6.5f);  // the video plays to its end
  ASSERT_TRUE(OnTop<RewardPopup>());
  EXPECT_EQ(Held(1), coins + 200);  // day 1: 100 coins, doubled
  EXPECT_EQ(Info().dailySave.indexReward, 0);
  ASSERT_TRUE(Click("closeButton"));
  Wait(0.6f);
  EXPECT_FALSE(calendar->btnClaimx2->gameObject()->activeSelf());
  Hud().Hide(calendar);
  Wait(0.6f);

  MisOfDailySave& mission = Info().dailyMissionSave.lstMission[0];
  mission.CurAmount = mission.Amount;
  mission.Claimed = true;
  const TypeMission before = mission.TypeMision;
  Hud().Show<DailyMissionPopup>();
  Wait(0.5f);
  ASSERT_TRUE(Click("btnNewMission"));
  Wait(6.5f);
  const MisOfDailySave& refilled = Info().dailyMissionSave.lstMission[0];
  EXPECT_FALSE(refilled.Claimed);
  EXPECT_EQ(refilled.Level, 2);
  EXPECT_NE(refilled.TypeMision, before);
  EXPECT_EQ(Hud().GetFrame<DailyMissionPopup>()->viewDailyMissions[0]->typeDisplay->indexSelect, 0);
}

// Every popup home opens keeps its close button on the screen and clear of the top bar's
// settings button, which stays drawn above the dim.
TEST_F(ProgressionScreensTest, HomePopupsKeepTheirCloseButtonOnScreenAndOffTheSettingsButton) {
  Prepare(40);
  StartHome("2026-02-28T10:00:00");
  CloseVisit();
  const TopPage* top = World::FindObjectOfType<TopPage>();
  ASSERT_NE(top, nullptr);
  const auto gear = FrameReport::ReferenceRect(*top->btnSetting->gameObject());
  ASSERT_TRUE(gear);
  const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  };
  struct Case {
    const char* popup;
    const char* close;
    std::function<Frame*()> show;
  };
  const std::vector<Case> cases = {
      {"DailyRewardPopup", "btnClose", [this] { return Hud().Show<DailyRewardPopup>(); }},
      {"DailyMissionPopup", "btnClose", [this] { return Hud().Show<DailyMissionPopup>(); }},
      {"RoyalPassPopup", "btnBack", [this] { return Hud().Show<RoyalPassPopup>(); }},
      {"SpecialOfferPopup", "btnHide", [this] { return Hud().Show<SpecialOfferPopup>(); }},
      {"RateUsPopup", "btnClose", [this] { return Hud().Show<RateUsPopup>(); }},
      {"SettingPopup", "btnClose", [this] { return Hud().Show<SettingPopup>(); }},
      {"StartLevelPopup", "btnClose", [this] { return Hud().Show<StartLevelPopup>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    Frame* frame = c.show();
    ASSERT_NE(frame, nullptr);
    Wait(0.6f);
    Transform* close = FindNode(frame->transform(), c.close);
    ASSERT_NE(close, nullptr);
    const auto rect = FrameReport::ReferenceRect(*close->gameObject());
    ASSERT_TRUE(rect);
    EXPECT_FALSE(overlap(*rect, *gear));
    EXPECT_GE((*rect)[0], 0);
    EXPECT_LE((*rect)[0] + (*rect)[2], 1080);
    EXPECT_GE((*rect)[1], 0);
    Hud().HideInstant(frame);
    Wait(0.1f);
  }
}

}  // namespace
}  // namespace rb::test
