// The sort screens in the sort scene, driven as a player would, with clicks on buttons and tubes
// by their names: the panel's level, hints and extra-tube offer, the result popup's next, replay
// and home, the pause popup, the level list, and the settings' symbols switch.
#include <gtest/gtest.h>

#include "audio/SettingPopup.h"
#include "core/EventKey.h"
#include "core/Slot.h"
#include "platform/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "sort/SortCombatPanel.h"
#include "sort/SortFixture.h"
#include "sort/SortIngameHUD.h"
#include "sort/SortLevelItem.h"
#include "sort/SortLevelPopup.h"
#include "sort/SortPausePopup.h"
#include "sort/SortResultPopup.h"
#include "sort/SortSettings.h"
#include "support/ScreenClicks.h"
#include "ui/FrameReport.h"
#include "ui/PopupHUD.h"

namespace rb::test {
namespace {

class SortScreensTest : public SortFixture {
 protected:
  void Boot(std::vector<std::string> levels, AdsMode ads = AdsMode::Ready) {
    SortFixture::Boot(std::move(levels), nullptr, ads);
    hud = SortIngameHUD::Instance();
    ASSERT_NE(hud, nullptr);
    panel = hud->combat.get();
    ASSERT_NE(panel, nullptr);
  }
  // Clicks the visible button named `name` where the pointer would; false when none is seen.
  bool Click(const std::string& name) { return test::ClickButton(*runner, name); }
  void Wait(float seconds) { runner->Step(static_cast<int>(seconds * 60 + 0.5f)); }
  void PressBack() { test::PressBackKey(*runner); }
  template <class F>
  F* Open() const {
    return hud->GetActiveFrame<F>();
  }
  void SetCoins(int amount) {
    Inventory& inventory = ResourceManager::instance()->Inventory();
    inventory.Remove(ConstantItemID::CoinId, inventory.GetItem(ConstantItemID::CoinId).a);
    inventory.Add(ConstantItemID::CoinId, amount);
  }
  int Coins() const {
    return ResourceManager::instance()->Inventory().GetItem(ConstantItemID::CoinId).a;
  }
  bool OfferShown() const { return panel->addTubeGroup->activeSelf(); }
  const Text& Hint() const { return *panel->txtTutorial; }
  bool HintShown() const { return Hint().gameObject()->activeInHierarchy(); }
  bool HandShown() const { return Hint().transform().GetChild(0)->gameObject()->activeSelf(); }
  // The hint's screen x, and how far below the tube's centre it sits.
  Vector2 HintOffsetFrom(int tube) const {
    const Vector2 hint = RectTransform::ScreenPointOf(Hint().gameObject());
    const Vector2 at = RectTransform::ScreenPointOf(controller->Tube(tube)->gameObject());
    return {hint.x - at.x, at.y - hint.y};
  }
  // Solves the test level kTwoMoves with clicks on its tubes.
  void SolveTwoMoves() {
    for (const char* tube : {"tube0", "tube1", "tube2", "tube0"}) ASSERT_TRUE(Click(tube)) << tube;
    Settle();
    ASSERT_TRUE(controller->IsWon());
  }

  SortIngameHUD* hud = nullptr;
  SortCombatPanel* panel = nullptr;
};

TEST_F(SortScreensTest, ThePanelNamesTheLevelAndHintsTheFirstTwoLevelsUnderTheirTubes) {
  Boot({kTwoMoves});
  EXPECT_EQ(panel->txtLevel->text, "LEVEL 1");
  EXPECT_FALSE(HintShown());  // half a second after the set-up
  Wait(0.6f);
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(Hint().text, "Click to Select Ball");
  EXPECT_TRUE(HandShown());
  EXPECT_NEAR(HintOffsetFrom(0).x, 0, 1);
  EXPECT_NEAR(HintOffsetFrom(0).y, panel->realHeight, 1);
  // A tap on the first tube: the next hint, under the second tube.
  ASSERT_TRUE(Click("tube0"));
  EXPECT_EQ(Hint().text, "Click to Move Ball");
  EXPECT_TRUE(HandShown());
  EXPECT_NEAR(HintOffsetFrom(1).x, 0, 1);

  Play(1);
  EXPECT_EQ(panel->txtLevel->text, "LEVEL 2");
  EXPECT_FALSE(HintShown());
  Wait(0.6f);
  EXPECT_EQ(Hint().text, "Only SAME COLOR Ball\ncan be place on top of each other");
  EXPECT_FALSE(HandShown());
  EXPECT_NEAR(HintOffsetFrom(1).x, 0, 1);

  Play(3);
  Wait(0.6f);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(panel->txtLevel->text, "LEVEL 4");
}

TEST_F(SortScreensTest, TheExtraTubeForCoinsOnceAndItsTapAreaOverTheNewTube) {
  Boot({kTwoMoves, kTwoMoves});
  Play(3);
  ASSERT_TRUE(OfferShown());
  SetCoins(99);
  ASSERT_TRUE(Click("addPipeByCoin"));  // too few coins: nothing
  EXPECT_EQ(controller->Pipes().size(), 5u);
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(FrameReport::FindButton("tube5"));
  SetCoins(150);
  ASSERT_TRUE(Click("addPipeByCoin"));
  EXPECT_EQ(controller->Pipes().size(), 6u);
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(OfferShown());
  // The new tube takes taps through its own area.
  ASSERT_TRUE(Click("tube0"));
  ASSERT_TRUE(Click("tube5"));
  Settle();
  EXPECT_EQ(Tubes()[5], (std::vector<int>{1}));
  // The next level offers it again.
  Play(4);
  EXPECT_TRUE(OfferShown());
  EXPECT_FALSE(FrameReport::FindButton("tube5"));
}

TEST_F(SortScreensTest, TheExtraTubeForAVideoComesOnlyWhenTheVideoIsWatched) {
  struct Case {
    AdsMode ads;
    bool added;
  };
  for (const Case& c :
       {Case{AdsMode::Ready, true}, Case{AdsMode::Skip, false}, Case{AdsMode::None, false}}) {
    SCOPED_TRACE(AdsModeName(c.ads));
    Boot({kTwoMoves}, c.ads);
    Play(3);
    Wait(1);  // the providers load their first video
    ASSERT_TRUE(Click("addPipeByAds"));
    Wait(8);  // a simulated video lasts five seconds
    EXPECT_EQ(controller->Pipes().size(), c.added ? 6u : 5u);
    EXPECT_EQ(OfferShown(), !c.added);
    EXPECT_EQ(controller->LimitTube(), c.added);
    runner.reset();
  }
}

TEST_F(SortScreensTest, AWinOpensTheResultWhoseButtonsPlayOnReplayOrGoHome) {
  Boot({kTwoMoves, kTwoMoves});
  int quests = 0;
  EventDispatcher::Instance().AddListener<EventKey::QuestUpdateValue>(
      this, 0, std::function<void(EventKey::QuestUpdateValue)>([&](EventKey::QuestUpdateValue q) {
        if (q.questType == TypeMission::PassLevels && q.amount == 1) ++quests;
      }));
  Play(3);
  SolveTwoMoves();
  SortResultPopup* result = Open<SortResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->levelText->text, "Level 4");
  EXPECT_EQ(quests, 1);
  Wait(1);
  EXPECT_FALSE(Click("tube0"));  // the popup covers the board
  PressBack();                   // and stays up: the board behind it is won
  EXPECT_EQ(Open<SortResultPopup>(), result);

  // Replay asks first, then sets the level just won up again.
  ASSERT_TRUE(Click("replayButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("cancelButton"));
  Wait(0.5f);
  EXPECT_TRUE(controller->IsWon());
  ASSERT_TRUE(Click("replayButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("confirmButton"));
  Wait(0.5f);
  EXPECT_EQ(controller->BoardLevel(), 3);
  EXPECT_FALSE(controller->IsWon());
  EXPECT_EQ(hud->GetActiveFrameCount(), 1);  // the panel only

  // Next plays the level after the one won.
  SolveTwoMoves();
  Wait(1);
  ASSERT_TRUE(Click("nextLevelButton"));
  EXPECT_EQ(controller->BoardLevel(), 4);
  Wait(0.5f);
  EXPECT_EQ(Open<SortResultPopup>(), nullptr);

  // Home asks first, then loads the game scene (whose screens are not all in the game yet).
  SolveTwoMoves();
  Wait(1);
  ASSERT_TRUE(Click("homeButton"));
  Wait(0.5f);
  SlotScope homeScreens = Slots::AllowEmpty();
  ASSERT_TRUE(Click("confirmButton"));
  Wait(0.5f);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Main);
  EXPECT_EQ(PopupHUD::Instance()->GetActiveFrameCount(), 0);
  EventDispatcher::Instance().RemoveListener<EventKey::QuestUpdateValue>(this, 0);
}

TEST_F(SortScreensTest, ThePausePopupResumesRestartsAndGoesHome) {
  Boot({kTwoMoves});
  Play(3);
  PressBack();  // the back key pauses
  SortPausePopup* pause = Open<SortPausePopup>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->levelText->text, "Level 4");
  Wait(0.5f);
  PressBack();  // and leaves the pause up
  EXPECT_EQ(Open<SortPausePopup>(), pause);
  ASSERT_TRUE(Click("resumeButton"));
  Wait(0.5f);
  EXPECT_EQ(Open<SortPausePopup>(), nullptr);

  // Restart: the moves made are gone.
  ASSERT_TRUE(controller->PlayMove(0, 3));
  Settle();
  ASSERT_TRUE(Click("pauseButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("replayButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("confirmButton"));
  Wait(0.5f);
  EXPECT_TRUE(controller->moveStorage.empty());
  EXPECT_EQ(Tubes()[3], std::vector<int>{});
  EXPECT_EQ(hud->GetActiveFrameCount(), 1);

  ASSERT_TRUE(Click("pauseButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("homeButton"));
  Wait(0.5f);
  SlotScope homeScreens = Slots::AllowEmpty();  // the game scene's screens are not all in yet
  ASSERT_TRUE(Click("confirmButton"));
  Wait(0.5f);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Main);
}

TEST_F(SortScreensTest, TheLevelListOpensAtTheLevelsRowAndPlaysOnlyLevelsUpToTheModesLevel) {
  std::vector<std::string> levels(17, kTwoMoves);
  levels[5] = "1,x";  // level 8 does not read
  Boot(levels);
  BrickSortModeData& data = SortController::Data();
  data.ul = 12;
  data.lv = 10;
  Play(10);
  ASSERT_TRUE(Click("levelButton"));
  SortLevelPopup* list = Open<SortLevelPopup>();
  ASSERT_NE(list, nullptr);
  Wait(0.5f);
  // Scrolled so the row of levels 10 to 14 is at the top.
  EXPECT_NEAR(list->scroller->content->anchoredPosition.y, 2 * list->RowSize(), 0.5f);
  auto item = [&](int level) {
    GameObject* row = list->list->CellFor(level / 5);
    EXPECT_NE(row, nullptr) << level;
    return row ? row->GetComponentsInChildren<SortLevelItem>()[level % 5] : nullptr;
  };
  struct Look {
    int level;
    bool mask, number, lock, select, refused;
  };
  const Look looks[] = {
      {9, false, true, false, false, false}, {10, false, true, false, true, false},
      {11, true, true, false, false, false},  // beyond the mode's level, unlocked: dimmed
      {13, true, false, true, false, false},  // locked
      {8, false, true, false, false, true},   // refused
  };
  for (const Look& l : looks) {
    SortLevelItem* i = item(l.level);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->currentLevel, l.level);
    EXPECT_EQ(i->blackMask->activeSelf(), l.mask) << l.level;
    EXPECT_EQ(i->txt->gameObject()->activeSelf(), l.number) << l.level;
    EXPECT_EQ(i->lockIcon->activeSelf(), l.lock) << l.level;
    EXPECT_EQ(i->select->activeSelf(), l.select) << l.level;
    EXPECT_EQ(i->refused->activeSelf(), l.refused) << l.level;
    EXPECT_EQ(i->txt->text, std::to_string(l.level + 1));
    EXPECT_EQ(i->txt->color.a, l.mask ? SortLevelItem::kDimmedAlpha : 1) << l.level;
  }
  // Levels beyond the mode's level and refused ones take no tap; the others are played.
  ASSERT_TRUE(Click("level11"));
  EXPECT_FALSE(Click("level5"));  // above the view
  list->list->ScrollTo(1);
  runner->Step();
  ASSERT_TRUE(Click("level8"));
  EXPECT_EQ(Open<SortLevelPopup>(), list);
  EXPECT_EQ(controller->BoardLevel(), 10);
  ASSERT_TRUE(Click("level5"));
  Wait(0.5f);
  EXPECT_EQ(controller->BoardLevel(), 5);
  EXPECT_EQ(hud->GetActiveFrameCount(), 1);
  EXPECT_EQ(data.CurrentLevel(), 10);
}

TEST_F(SortScreensTest, TheSettingsSymbolsSwitchRedrawsTheBoardAtOnce) {
  Boot({kTwoMoves});
  Play(3);
  auto symbolsShown = [&] {
    int shown = 0;
    for (const Piece* piece : controller->Tube(4)->gameObject()->GetComponentsInChildren<Piece>())
      shown += piece->symbol->IsEnabled();
    return shown;
  };
  ASSERT_EQ(symbolsShown(), 4);
  ASSERT_TRUE(Click("pauseButton"));
  Wait(0.5f);
  ASSERT_TRUE(Click("btnSetting"));
  Wait(0.5f);
  auto* settings = PopupHUD::Instance()->GetActiveFrame<SettingPopup>();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->btnSliderSymbols->isON);
  ASSERT_TRUE(Click("btnSliderSymbols"));
  EXPECT_FALSE(SortSettings::ShowSymbols());
  EXPECT_EQ(symbolsShown(), 0);
  ASSERT_TRUE(Click("btnSliderSymbols"));
  EXPECT_TRUE(SortSettings::ShowSymbols());
  EXPECT_EQ(symbolsShown(), 4);
}

}  // namespace
}  // namespace rb::test
