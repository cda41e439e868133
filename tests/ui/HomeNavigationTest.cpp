// The home screen as a player meets it: the five tabs and how their frames slide in, the back
// key on a tab, the top bar following the inventory, the play button, the feature buttons that
// show only once their features exist, and the mode list.
#include "core/EventDispatcher.h"
#include "game/IngameData.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"
#include "player/ConstantItemID.h"
#include "progression/BallFrame.h"
#include "progression/ShopFrame.h"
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
  FakeLevelPlay play;
  auto filled = HomeLinks::levelPlay.Scoped(&play);
  HomeFrame* frame = Home()->GetFrameOnTop<HomeFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->btnPlay->txtDisplay->text, "Level 5");
  IngameData::currentGameMode = GameMode::Classic;
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_EQ(play.levels, 1);
  EXPECT_EQ(play.lastLevel, 4);
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Normal);
}

// A home feature registered by its layer.
struct FakeFeature : IHomeFeature {
  int opened = 0, refreshed = 0;
  bool available = true;
  void Open() override { ++opened; }
  void Refresh() override { ++refreshed; }
  bool Available() const override { return available; }
};

TEST_F(HomeNavigationTest, FeatureButtonsShowOnceTheirFeatureIsRegisteredAndThePlayerFarEnough) {
  struct Case {
    int unlocked;
    bool gift, pass, missions;
  };
  const Case cases[] = {{6, false, false, false},
                        {7, true, false, false},
                        {12, true, true, false},
                        {35, true, true, true}};
  Boot();
  HomeFrame* frame = Home()->GetFrameOnTop<HomeFrame>();
  ASSERT_NE(frame, nullptr);
  auto shown = [](const Handle<ButtonBase>& b) { return b->gameObject()->activeSelf(); };
  Profile().levelUnlock = 40;
  frame->UpdateUI();
  EXPECT_FALSE(shown(frame->dailyReward) || shown(frame->homeRoyalPass) ||
               shown(frame->dailyMission));  // no feature has registered

  FakeFeature gift, pass, missions;
  auto g = HomeLinks::dailyReward.Scoped(&gift);
  auto p = HomeLinks::royalPass.Scoped(&pass);
  auto m = HomeLinks::dailyMission.Scoped(&missions);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    Profile().levelUnlock = c.unlocked;
    frame->UpdateUI();
    EXPECT_EQ(shown(frame->dailyReward), c.gift);
    EXPECT_EQ(shown(frame->homeRoyalPass), c.pass);
    EXPECT_EQ(shown(frame->dailyMission), c.missions);
  }
  EXPECT_EQ(pass.refreshed, 2);  // refreshed whenever it shows
  gift.available = false;        // the last day's gift was received
  frame->UpdateUI();
  EXPECT_FALSE(shown(frame->dailyReward));
  Wait(0.5f);
  ASSERT_TRUE(Click("dailyMission"));
  ASSERT_TRUE(Click("homeRoyalPass"));
  EXPECT_EQ(missions.opened, 1);
  EXPECT_EQ(pass.opened, 1);
}

TEST_F(HomeNavigationTest, TheModeListShowsBestScoresAndOpensTheModes) {
  Boot({{"cik", "{\"mrl\":41}"}, {"smk", "{\"lu\":7}"}});
  FakeLevelPlay play;
  auto filled = HomeLinks::levelPlay.Scoped(&play);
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
  EXPECT_EQ(play.classics, 1);
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Classic);
  EXPECT_FALSE(Home()->gameObject()->activeInHierarchy());  // the in-game canvas shows
  EXPECT_TRUE(World::Find("Play Buttons")->activeSelf());
}

TEST_F(HomeNavigationTest, TheSortModeLoadsItsSceneWithoutTheCoverAndItsHomeButtonComesBack) {
  Boot();
  OpenTab(4);
  ASSERT_TRUE(Click("modeSort"));
  runner->Step();
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Sort);
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Sort);
  for (const std::string& line : FrameLines())
    EXPECT_NE(line, "SceneLoader shown");  // no loading cover
  ASSERT_TRUE(Click("btnHome"));
  ASSERT_TRUE(runner->RunUntil(
      [] { return SceneManager::ActiveSceneIndex() == GameSceneIndex::Main; }, 120));
  Wait(HomeHUD::kSlideTime + 0.5f);
  EXPECT_NE(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
  const auto lines = FrameLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SceneLoader hidden"), lines.end());
  EXPECT_TRUE(SceneLoader::Instance()->IsLoading() == false);
}

}  // namespace
}  // namespace rb::test
