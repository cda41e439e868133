// The home screen as a player meets it: the five tabs and how their frames slide in, the back
// key on a tab, the top bar following the inventory, the play button, the progression's widgets
// and the missions' way to their tab, and the mode list.
#include "core/EventDispatcher.h"
#include "game/ClassicController.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"
#include "player/ConstantItemID.h"
#include "progression/BallFrame.h"
#include "progression/DailyMissionPopup.h"
#include "progression/DailyMissions.h"
#include "progression/HomeFeatures.h"
#include "progression/ShopFrame.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"
#include "tutorial/TutorialUI.h"
#include "ui/BarNav.h"
#include "ui/HomeFixture.h"
#include "ui/HomeFrame.h"
#include "ui/LevelFrameRecycle.h"
#include "ui/ModeFrame.h"
#include "ui/SceneLoader.h"

namespace rb::test {
namespace {

class HomeNavigationTest : public HomeFixture {
 protected:
  void Boot(const std::vector<std::pair<std::string, std::string>>& docs = {}) {
    HomeFixture::Boot(docs);
    Wait(HomeHUD::kSlideTime + 0.1f);  // coming home slides the home tab in
  }
  float FrameX(const Frame* f) const {
    return f->GetComponent<RectTransform>()->anchoredPosition.x;
  }
};

TEST_F(HomeNavigationTest, EachTabShowsItsFrameSlidingInFromTheSideOfTheTabShownBefore) {
  Boot();
  HomeHUD* home = Home();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->GetFrameOnTop<HomeFrame>(), nullptr);
  const float width = home->sizeHomeHUD.x;
  ASSERT_GT(width, 0);
  struct Case {
    int tab;
    const char* frame;
    float side;  // where it enters: +1 from the right, -1 from the left
  };
  const Case cases[] = {{4, "ModeFrame", 1},
                        {0, "ShopFrame", -1},
                        {1, "BallFrame", 1},
                        {3, "LevelFrameRecycle", 1},
                        {2, "HomeFrame", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    home->SelectFrameBarByIndex(c.tab);
    Frame* top = home->GetFrameOnTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(std::string(top->TypeName()), c.frame);
    EXPECT_EQ(home->GetActiveFrameCount(), 1);  // the tab shown before was hidden
    runner->Step();
    EXPECT_GT(FrameX(top) * c.side, width * 0.8f);
    Wait(HomeHUD::kSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(FrameX(top), 0);
    EXPECT_EQ(home->barNavs->SelectedTab(), c.tab);
  }
  // The tab shown, or one that does not exist, changes nothing.
  const size_t lines = FrameLines().size();
  home->ShowFrameBarNav(2);
  home->ShowFrameBarNav(5);
  Wait(0.2f);
  EXPECT_EQ(FrameLines().size(), lines);
  EXPECT_NE(home->GetFrameOnTop<HomeFrame>(), nullptr);
}

TEST_F(HomeNavigationTest, ScriptsClickTabsByNameAndTheBackKeyReturnsToTheHomeTab) {
  Boot();
  for (const char* tab : {"Level", "Shop", "Mode"}) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(Click(tab));
    Wait(HomeHUD::kSlideTime + 0.1f);
    EXPECT_EQ(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
    PressBack();
    Wait(HomeHUD::kSlideTime + 0.1f);
    EXPECT_NE(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
  }
  PressBack();  // on the home tab the back key closes nothing
  Wait(0.3f);
  EXPECT_NE(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
  EXPECT_EQ(FrameLines().back(), "HomeFrame shown");
}

TEST_F(HomeNavigationTest, TheTopBarFollowsCoinsAndStarsAndItsPlusOpensTheShop) {
  Boot();
  TopPage* top = Home()->topPage.get();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->txtCoin->text, "0");
  Items().Add(ConstantItemID::CoinId, 250);
  EXPECT_EQ(top->txtCoin->text, "250");
  Profile().GetLevelSave(3).AddStar(2);
  EXPECT_EQ(top->txtStart->text, "2");
  Items().Add(ConstantItemID::CoinId, -100);
  EXPECT_EQ(top->txtCoin->text, "150");
  ASSERT_TRUE(Click("btnPlus"));
  EXPECT_NE(Home()->GetFrameOnTop<ShopFrame>(), nullptr);
  ASSERT_TRUE(Click("btnSetting"));
  Wait(0.5f);
  EXPECT_EQ(FrameLines().back(), "SettingPopup shown");
}

TEST_F(HomeNavigationTest, ThePlayButtonStartsTheNewestUnlockedLevel) {
  Boot({{"playInfo", "{\"levelUnlock\":4,\"cLevel\":1}"}});
  HomeFrame* frame = Home()->GetFrameOnTop<HomeFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->btnPlay->txtDisplay->text, "Level 5");
  IngameData::currentGameMode = GameMode::Classic;
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_NE(StartPopup(), nullptr) << "the level's start popup opens";
  EXPECT_EQ(Profile().cLevel, 4);
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Normal);
}

// The progression builds its widgets into the home tab; a mission's GO takes the player to the
// tab where it is played.
TEST_F(HomeNavigationTest, TheProgressionWidgetsSitInTheHomeTabAndAMissionsGoOpensItsTab) {
  Boot({{"playInfo", "{\"levelUnlock\":40}"}});
  PopupHUD& popups = *PopupHUD::Instance();
  CloseVisit();
  HomeFrame* frame = Home()->GetFrameOnTop<HomeFrame>();
  ASSERT_NE(frame, nullptr);
  HomeFeatures* widgets = frame->features->GetComponentInChildren<HomeFeatures>(true);
  ASSERT_NE(widgets, nullptr);
  EXPECT_EQ(World::FindObjectsOfType<HomeFeatures>().size(), 1u);  // built once
  EXPECT_TRUE(widgets->dailyMission->gameObject()->activeInHierarchy());
  EXPECT_TRUE(widgets->homeRoyalPass->gameObject()->activeInHierarchy());

  struct Case {
    TypeMission kind;
    int tab;
  };
  const Case cases[] = {
      {TypeMission::PlayMode, 4}, {TypeMission::PassLevels, 3}, {TypeMission::OnlineMinutes, 2}};
  // The day's missions (the fixed clock of the run draws none): one slot set per case.
  std::vector<MisOfDailySave>& slots = Profile().dailyMissionSave.lstMission;
  slots.assign(DailyMissions::kSlots, MisOfDailySave{});
  for (MisOfDailySave& m : slots) m.Amount = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    slots[0].TypeMision = c.kind;
    ASSERT_TRUE(Click("dailyMission"));
    Wait(0.5f);
    auto* missions = popups.GetFrame<DailyMissionPopup>();
    ASSERT_TRUE(missions && popups.IsFrameOnTop(missions));
    ASSERT_EQ(missions->viewDailyMissions[0]->btnHandler->txtDisplay->text, "GO");
    missions->viewDailyMissions[0]->btnHandler->onClick.Invoke();
    Wait(HomeHUD::kSlideTime + 0.1f);
    EXPECT_FALSE(popups.IsFrameOnTop(missions));
    EXPECT_EQ(Home()->CurrentTab(), c.tab);
    OpenTab(2);
  }

  // Away and back: the widgets are not built again.
  OpenTab(3);
  OpenTab(2);
  CloseVisit();
  EXPECT_EQ(World::FindObjectsOfType<HomeFeatures>().size(), 1u);
}

TEST_F(HomeNavigationTest, TheModeListShowsBestScoresAndOpensTheModes) {
  Boot({{"cik", "{\"mrl\":41}"}, {"smk", "{\"lu\":7}"}});
  OpenTab(4);
  ModeFrame* modes = Home()->GetFrameOnTop<ModeFrame>();
  ASSERT_NE(modes, nullptr);
  ASSERT_EQ(modes->lstViewModes.size(), 2u);
  EXPECT_EQ(modes->lstViewModes[0]->txtName->text, "Classic");
  EXPECT_EQ(modes->lstViewModes[0]->txtHighScore->text, "41");
  EXPECT_EQ(modes->lstViewModes[1]->txtName->text, "Sort");
  EXPECT_EQ(modes->lstViewModes[1]->txtHighScore->text, "7");
  // Shown again, the entries are the same objects.
  const ViewMode* first = modes->lstViewModes[0].get();
  OpenTab(2);
  OpenTab(4);
  EXPECT_EQ(modes->lstViewModes[0].get(), first);

  ASSERT_TRUE(Click("modeClassic"));
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Classic);
  EXPECT_NE(dynamic_cast<ClassicController*>(GamesSystem::Instance()->gameController()), nullptr)
      << "a classic game started";
  EXPECT_FALSE(Home()->gameObject()->activeInHierarchy());  // the in-game canvas shows
  EXPECT_TRUE(World::Find("Play Buttons")->activeInHierarchy());
}

TEST_F(HomeNavigationTest, TheSortModeOpensAtItsHighestLevelAndItsPausePopupComesBackHome) {
  Boot({{"smk", "{\"lu\":7}"}});
  SortController::Data().lv = 2;  // a level chosen in an earlier visit
  OpenTab(4);
  ASSERT_TRUE(Click("modeSort"));
  runner->Step();
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Sort);
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Sort);
  EXPECT_EQ(SortController::Data().CurrentLevel(), 7);
  for (const std::string& line : FrameLines())
    EXPECT_NE(line, "SceneLoader shown");  // no loading cover
  Wait(0.1f);
  ASSERT_TRUE(Click("pauseButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("homeButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("confirmButton"));
  ASSERT_TRUE(runner->RunUntil(
      [] { return SceneManager::ActiveSceneIndex() == GameSceneIndex::Main; }, 120));
  Wait(HomeHUD::kSlideTime + 0.5f);
  EXPECT_NE(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1);  // the pause is over
  const auto lines = FrameLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SceneLoader shown"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SceneLoader hidden"), lines.end());
  EXPECT_FALSE(SceneLoader::Instance()->IsLoading());
}

// The mode tab's tutorial for a player past level 43 waits for the start-of-visit popups: its
// pointer and dim cover would hide the gifts and the member reward until the tab was tapped.
TEST_F(HomeNavigationTest, TheModeTabTutorialWaitsUntilTheVisitsPopupsAreClosed) {
  Boot({{"playInfo", "{\"levelUnlock\":45,\"cLevel\":44}"}});
  auto pointing = [] {
    for (TutorialUI* ui : World::FindObjectsOfType<TutorialUI>())
      if (ui->IsShowing()) return true;
    return false;
  };
  Wait(1);
  ASSERT_NE(PopupHUD::Instance()->GetFrameOnTop(), nullptr) << "the visit's first popup is up";
  EXPECT_FALSE(pointing());
  CloseVisit();
  Wait(BarNavs::kQuietBeforePointer + 0.3f);
  EXPECT_TRUE(pointing());
}

}  // namespace
}  // namespace rb::test
