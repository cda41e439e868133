// The puzzle in the sort scene, played with taps: where a piece may land, completion and the
// win, the held piece, the running movement, the extra tube, undo, refused levels, the unlock
// and the saved progress.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "core/EventKey.h"
#include "core/LogCapture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "sort/SortEvents.h"
#include "sort/SortFixture.h"
#include "sort/SortIngameHUD.h"
#include "sort/SortLinks.h"
#include "sort/SortSettings.h"
#include "sort/SortTubeGrid.h"

namespace rb::test {
namespace {

// Counts the bus's sort announcements while alive.
struct SortEventsSeen {
  SortEventsSeen() {
    auto& bus = EventDispatcher::Instance();
    bus.AddListener<SortLevelWon>(
        this, 0, std::function<void(SortLevelWon)>([this](SortLevelWon w) { wins.push_back(w); }));
    bus.AddListener<EventKey::Tutorial>(this, 1, std::function<void()>([this] { ++tutorials; }));
  }
  ~SortEventsSeen() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener<SortLevelWon>(this, 0);
    bus.RemoveListener<EventKey::Tutorial>(this, 1);
  }
  std::vector<SortLevelWon> wins;
  int tutorials = 0;
};

class SortControllerTest : public SortFixture {
 protected:
  void SetVibration(bool on) { World::FindObjectOfType<SoundManager>(true)->SetVibration(on); }
  int Coins() const {
    return ResourceManager::instance()->Inventory().GetItem(ConstantItemID::CoinId).a;
  }
};

TEST_F(SortControllerTest,
       APieceLandsOnAnEmptyTubeOrItsOwnColourWithRoomElseTheTappedTubeIsLifted) {
  Boot({kTwoMoves});
  struct Case {
    int from, to;
    bool moves;
    int held;  // the piece held afterwards, -1 for none
    int heldFrom;
  };
  const Case cases[] = {
      {0, 1, true, -1, -1},  // a 1 onto three 1s
      {0, 3, true, -1, -1},  // onto the empty tube
      {0, 2, false, 2, 2},   // onto a 2: it goes back and the 2 is lifted
      {1, 0, false, 1, 0},   // onto its colour, but that tube is full
      {0, 4, false, 3, 4},   // onto a full tube of another colour
  };
  for (const Case& c : cases) {
    Play(3);
    const SortTubeLists before = Tubes();
    controller->TapTube(c.from);
    EXPECT_EQ(HeldId(), before[c.from].front());
    controller->TapTube(c.to);
    Settle();
    SortTubeLists expected = before;
    if (c.moves) {
      expected[c.to].insert(expected[c.to].begin(), expected[c.from].front());
      expected[c.from].erase(expected[c.from].begin());
    } else {
      expected[c.heldFrom].erase(expected[c.heldFrom].begin());  // lifted, in no tube
    }
    EXPECT_EQ(Tubes(), expected) << c.from << " -> " << c.to;
    EXPECT_EQ(HeldId(), c.held) << c.from << " -> " << c.to;
    EXPECT_EQ(controller->moveStorage.size(), c.moves ? 1u : 0u);
    EXPECT_EQ(controller->CurrentPipe(), c.moves ? c.to : c.heldFrom);
  }
}

TEST_F(SortControllerTest, CompletingTheLastTubeWinsWithFeedbackOnlyWhenVibrationIsOn) {
  Boot({kTwoMoves});
  for (bool vibration : {false, true}) {
    SetVibration(vibration);
    runner->haptics().Clear();
    SortEventsSeen seen;
    Play(3);
    const int unlocked = SortController::Data().UnlockLevel();
    ASSERT_TRUE(controller->PlayMove(0, 1));
    Settle();
    EXPECT_TRUE(controller->Tube(1)->IsFinishGroup());
    EXPECT_FALSE(controller->IsWon());
    ASSERT_TRUE(controller->PlayMove(2, 0));
    Settle();
    EXPECT_TRUE(controller->IsWon());
    ASSERT_EQ(seen.wins.size(), 1u);
    EXPECT_EQ(seen.wins[0].level, 3);
    EXPECT_EQ(seen.wins[0].moves, 2);
    EXPECT_EQ(controller->CurrentLevel(), 4);  // moved on for the next level
    EXPECT_EQ(controller->BoardLevel(), 3);
    EXPECT_EQ(SortController::Data().UnlockLevel(), unlocked + 1);
    // The landing tests for the win before the tube's own completion feedback.
    const std::vector<HapticKind> expected =
        vibration
            ? std::vector<HapticKind>{HapticKind::Medium, HapticKind::Warning, HapticKind::Medium}
            : std::vector<HapticKind>{};
    EXPECT_EQ(runner->haptics().Pulses(), expected);

    // The won board takes no more taps: lifting and putting back a piece cannot win again.
    controller->TapTube(1);
    controller->TapTube(1);
    Settle();
    EXPECT_EQ(seen.wins.size(), 1u);
    EXPECT_EQ(SortController::Data().UnlockLevel(), unlocked + 1);
  }
}

TEST_F(SortControllerTest, TheHeldPieceAndTheDestinationOfTheLastMove) {
  Boot({kTwoMoves});
  Play(3);
  const SortTubeLists start = Tubes();
  // Tapping the tube it came from puts the piece back.
  controller->TapTube(0);
  controller->TapTube(0);
  EXPECT_EQ(Tubes(), start);
  EXPECT_EQ(HeldId(), -1);
  EXPECT_EQ(controller->CurrentPipe(), -1);
  // After a move, tapping the destination again lifts the piece just placed.
  ASSERT_TRUE(controller->PlayMove(0, 3));
  Settle();
  EXPECT_EQ(controller->CurrentPipe(), 3);
  controller->TapTube(3);
  EXPECT_EQ(HeldId(), 1);
  EXPECT_TRUE(Tubes()[3].empty());
}

TEST_F(SortControllerTest, ANewTapLandsTheRunningMovementFirstWinIncluded) {
  Boot({kTwoMoves});
  SortEventsSeen seen;
  Play(3);
  ASSERT_TRUE(controller->PlayMove(0, 1));
  ASSERT_TRUE(controller->PlayMove(2, 0));  // the first flight lands at once
  EXPECT_TRUE(controller->MovingTween().IsActive());
  EXPECT_FALSE(controller->IsWon());
  const SortTubeLists final = Tubes();
  controller->TapTube(4);  // lands the winning move before anything else
  EXPECT_TRUE(controller->IsWon());
  EXPECT_EQ(seen.wins.size(), 1u);
  EXPECT_EQ(HeldId(), -1);
  EXPECT_EQ(Tubes(), final);
}

TEST_F(SortControllerTest, TheExtraTubeComesOncePerLevelForCoinsOrAWatchedVideo) {
  Boot({kTwoMoves, kTwoMoves});
  Play(3);
  EXPECT_FALSE(controller->AddTubeByCoin());  // a new player holds no coins
  EXPECT_EQ(controller->Pipes().size(), 5u);
  ResourceManager::instance()->Inventory().Add(ConstantItemID::CoinId, 250);
  EXPECT_TRUE(controller->AddTubeByCoin());
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(controller->Pipes().size(), 6u);
  EXPECT_TRUE(controller->LimitTube());
  EXPECT_TRUE(Tubes()[5].empty());
  EXPECT_EQ(controller->Tube(5)->TubeIndex(), 5);
  EXPECT_EQ(controller->container->Arrangement(), SortTubeArrangement::For(6));
  EXPECT_FALSE(controller->AddTubeByCoin());
  EXPECT_FALSE(controller->AddBonusTube());
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(controller->Pipes().size(), 6u);
  // The new tube takes pieces like any other.
  EXPECT_TRUE(controller->PlayMove(0, 5));

  struct Video : ISortRewardedVideo {
    bool watched = true;
    int shown = 0;
    void ShowRewardVideo(std::function<void()> onSuccess) override {
      ++shown;
      if (watched) onSuccess();
    }
  } video;
  // The sort HUD plays real videos; this fake stands in for it.
  SortLinks::rewardedVideo.Clear(SortIngameHUD::Instance());
  SlotScope fake = SortLinks::rewardedVideo.Scoped(&video);
  Play(4);  // a new level may have its own extra tube
  video.watched = false;
  EXPECT_TRUE(controller->AddTubeByAds());
  EXPECT_EQ(controller->Pipes().size(), 5u);  // closed early: no tube
  video.watched = true;
  EXPECT_TRUE(controller->AddTubeByAds());
  EXPECT_EQ(controller->Pipes().size(), 6u);
  EXPECT_FALSE(controller->AddTubeByAds());
  EXPECT_EQ(video.shown, 2);
  fake.Reset();
  Play(4);
  EXPECT_FALSE(controller->AddTubeByAds());  // no video service: nothing
  EXPECT_EQ(Coins(), 150);
}

TEST_F(SortControllerTest, UndoTakesTheNewestMoveBackAndAHeldPieceGoesHomeFirst) {
  Boot({kTwoMoves});
  Play(3);
  const SortTubeLists start = Tubes();
  controller->Undo();  // nothing to take back
  EXPECT_EQ(controller->TimeBack(), SortController::kUndoPerLevel);
  ASSERT_TRUE(controller->PlayMove(0, 3));
  const SortTubeLists afterOne = Tubes();
  ASSERT_TRUE(controller->PlayMove(1, 3));
  Settle();
  controller->TapTube(2);  // a piece in the hand
  controller->Undo();
  Settle();
  EXPECT_EQ(Tubes(), afterOne);
  EXPECT_EQ(HeldId(), -1);
  EXPECT_EQ(controller->CurrentPipe(), -1);
  controller->Undo();
  Settle();
  EXPECT_EQ(Tubes(), start);
  EXPECT_EQ(controller->TimeBack(), SortController::kUndoPerLevel - 2);
  EXPECT_TRUE(controller->moveStorage.empty());
  EXPECT_FALSE(controller->IsWon());
  // The level is still played as before.
  ASSERT_TRUE(controller->PlayMove(0, 1));
  ASSERT_TRUE(controller->PlayMove(2, 0));
  Settle();
  EXPECT_TRUE(controller->IsWon());
}

TEST_F(SortControllerTest, TheFirstLevelsAndTheTutorialEvent) {
  Boot({kTwoMoves});
  SortEventsSeen seen;
  Play(0);
  EXPECT_EQ(controller->Pipes().size(), 2u);  // three lists, the last dropped
  controller->TapTube(1);
  EXPECT_EQ(seen.tutorials, 0);
  controller->TapTube(0);
  EXPECT_EQ(seen.tutorials, 1);
  Play(1);
  EXPECT_EQ(controller->Pipes().size(), 3u);
  controller->TapTube(0);
  EXPECT_EQ(seen.tutorials, 1);  // only in the first level
}

TEST_F(SortControllerTest, ARefusedLevelBuildsNoTubesAndSaysWhereItIsWrong) {
  LogCapture logs;
  Boot({"1,1,1,1,2,x", "1,1,1,1,2,2,2,40", "3,2,3,1,2,3,1,2,1,2,3,1"});
  const std::string expected[] = {
      "test levels: MapText[3]: token 5: \"x\"; the level is refused",
      "test levels: MapText[4]: token 7: colour 40 has no sprite (the sprite set has 12); the "
      "level is refused",
      "test levels: MapText[5]: cannot be solved: no sequence of moves sorts the tubes; the level "
      "is refused",
  };
  for (int level = 3; level <= 5; ++level) {
    logs.Clear();
    controller->LoadLevel(level);
    EXPECT_FALSE(controller->IsLevelLoaded());
    EXPECT_TRUE(controller->Pipes().empty());
    EXPECT_EQ(logs.Count(expected[level - 3]), 1) << level;
    EXPECT_FALSE(controller->CheckWin());  // an empty board is no win
    EXPECT_FALSE(controller->TapTube(0));
    EXPECT_FALSE(controller->PlayMove(0, 1));
    EXPECT_FALSE(controller->AddBonusTube());
  }
}

TEST_F(SortControllerTest, LevelsPastTheLastAreClampedWithANotice) {
  Boot({kTwoMoves});
  struct Notice : ISortNotice {
    std::vector<std::string> shown;
    void ShowInfo(const std::string& text) override { shown.push_back(text); }
  } notice;
  SortLinks::notice.Clear(SortIngameHUD::Instance());
  SlotScope fake = SortLinks::notice.Scoped(&notice);
  LogCapture logs;
  controller->LoadLevel(620);
  EXPECT_EQ(controller->CurrentLevel(), 499);
  EXPECT_EQ(notice.shown, std::vector<std::string>{"level coming soon!"});
  controller->LoadLevel(-5);
  EXPECT_EQ(controller->CurrentLevel(), 499);
}

TEST_F(SortControllerTest, WinsUnlockFromTheCurrentLevelOnAndTheProgressIsSaved) {
  MemoryStore store;
  Boot({kTwoMoves}, &store);
  BrickSortModeData& data = SortController::Data();
  EXPECT_EQ(controller->BoardLevel(), 0);  // a new player enters at level 1
  ASSERT_TRUE(controller->PlayMove(0, 1));
  Settle();
  ASSERT_TRUE(controller->IsWon());
  EXPECT_EQ(data.UnlockLevel(), 1);
  controller->PlayNextLevel();
  EXPECT_EQ(data.CurrentLevel(), 1);
  EXPECT_EQ(controller->BoardLevel(), 1);
  // An earlier level won again unlocks nothing.
  controller->LoadLevel(0);
  ASSERT_TRUE(controller->PlayMove(0, 1));
  Settle();
  ASSERT_TRUE(controller->IsWon());
  EXPECT_EQ(data.UnlockLevel(), 1);
  controller->ReplayWonLevel();
  EXPECT_EQ(controller->BoardLevel(), 0);
  // Next after an earlier level plays the level after it and leaves the mode's level alone, so
  // it never opens a level that was not unlocked.
  ASSERT_TRUE(controller->PlayMove(0, 1));
  Settle();
  ASSERT_TRUE(controller->IsWon());
  controller->PlayNextLevel();
  EXPECT_EQ(controller->BoardLevel(), 1);
  EXPECT_EQ(data.CurrentLevel(), 1);
  runner->Shutdown();
  EXPECT_EQ(store.GetString("smk"), R"({"lu":1})");

  // The next run enters at the level unlocked last time.
  runner.reset();
  Boot({kTwoMoves}, &store);
  EXPECT_EQ(SortController::Data().UnlockLevel(), 1);
  EXPECT_EQ(controller->BoardLevel(), 1);

  // The unlock stops at the loader's highest level.
  SortController::Data().GameLoader().maxLevel = 1;
  controller->LoadLevel(1);
  ASSERT_TRUE(controller->PlayMove(0, 2));
  ASSERT_TRUE(controller->PlayMove(1, 0));
  Settle();
  ASSERT_TRUE(controller->IsWon());
  EXPECT_EQ(SortController::Data().UnlockLevel(), 1);
}

TEST_F(SortControllerTest, ThePointerTapsTubesThroughTheCamera) {
  Boot({kTwoMoves});
  Play(3);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  auto tap = [&](int tube) {
    const Vector3 at = camera->WorldToScreenPoint(controller->Tube(tube)->transform().position());
    Input::QueuePointer(PointerEventKind::Down, {at.x, at.y});
    Input::QueuePointer(PointerEventKind::Up, {at.x, at.y});
    runner->Step(2);
  };
  tap(0);
  EXPECT_EQ(HeldId(), 1);
  tap(1);
  Settle();
  EXPECT_EQ(Tubes()[1], (std::vector<int>{1, 1, 1, 1}));
  // Between the tubes nothing is hit.
  const Vector3 gap = camera->WorldToScreenPoint({0, 9.5f, 0});
  Input::QueuePointer(PointerEventKind::Down, {gap.x, gap.y});
  Input::QueuePointer(PointerEventKind::Up, {gap.x, gap.y});
  runner->Step(2);
  EXPECT_EQ(HeldId(), -1);
}

TEST_F(SortControllerTest, PiecesShowTheirColoursSymbolUnlessTheSettingIsOff) {
  Boot({kTwoMoves});
  Play(3);
  auto symbolsShown = [&] {
    int shown = 0;
    for (const Piece* piece : controller->Tube(4)->gameObject()->GetComponentsInChildren<Piece>())
      shown += piece->symbol->IsEnabled() && !piece->symbol->sprite.empty();
    return shown;
  };
  EXPECT_TRUE(SortSettings::ShowSymbols());  // on for a new player
  EXPECT_EQ(symbolsShown(), 4);
  SortSettings::SetShowSymbols(false);
  controller->RefreshSymbols();
  EXPECT_EQ(symbolsShown(), 0);
  Play(3);
  EXPECT_EQ(symbolsShown(), 0);
}

TEST_F(SortControllerTest, EveryArrangementFitsTheScreen) {
  Boot({kTwoMoves});
  GameObject* object = GameObject::Create("Grid");
  auto* grid = object->AddComponent<SortTubeGrid>();
  const float halfWidth = SortBoardLayout::CameraSize * Camera::main()->aspect();
  for (int n = 1; n <= 14; ++n) {
    while (object->transform().childCount() < n) GameObject::Create("Cell", object);
    grid->Arrange(n);
    const float scale = grid->Arrangement().scale;
    for (int i = 0; i < n; ++i) {
      const Vector3 at = object->transform().GetChild(i)->position();
      EXPECT_LE(std::abs(at.x) + SortBoardLayout::TubeWidth * scale / 2, halfWidth)
          << n << " " << i;
    }
  }
  // The arrangements by tube count.
  EXPECT_EQ(SortTubeArrangement::For(4), (SortTubeArrangement{1.2f, 1, 100}));
  EXPECT_EQ(SortTubeArrangement::For(5), (SortTubeArrangement{1.2f, 1, 60}));
  EXPECT_EQ(SortTubeArrangement::For(6), (SortTubeArrangement{1.2f, 2, 100}));
  EXPECT_EQ(SortTubeArrangement::For(9), (SortTubeArrangement{1, 2, 100}));
  EXPECT_EQ(SortTubeArrangement::For(12), (SortTubeArrangement{1, 2, 60}));
  EXPECT_EQ(SortTubeArrangement::For(13), (SortTubeArrangement{0.9f, 2, 60}));
}

}  // namespace
}  // namespace rb::test
