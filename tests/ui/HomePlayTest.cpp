// A level played from the home screen with the stand-in of the level flow: the play button
// starts the level on the in-game canvas, a win brings the player home with the result and the
// next level unlocked (and saved), a tried ball is worn for that play only, and the back key
// leaves a play for home.
#include "game/GamePlayManager.h"
#include "hud/LevelAutoStart.h"
#include "player/DataTurnPlayGame.h"
#include "shooting/Gun.h"
#include "ui/HomeFixture.h"
#include "ui/HomeFrame.h"

namespace rb::test {
namespace {

class HomePlayTest : public HomeFixture {
 protected:
  void Boot() {
    HomeFixture::Boot();
    flow = LevelAutoStart::AddToScene();
    flow->startAtOnce = false;
    flow->onTurn = [this](const LevelAutoStart::TurnReport& r) { turns.push_back(r); };
    Wait(HomeHUD::kSlideTime + 0.1f);
  }
  bool AtHome() const { return Home() && Home()->gameObject()->activeInHierarchy(); }
  Gun* TheGun() const { return World::FindObjectOfType<Gun>(); }
  bool Ended() const { return !turns.empty() && turns.back().outcome != "unfinished"; }
  bool Armed() const {
    Gun* g = TheGun();
    return g && g->CanShoot() && !g->IsFiring() && !g->IsChangingBoard();
  }

  LevelAutoStart* flow = nullptr;
  std::vector<LevelAutoStart::TurnReport> turns;
};

TEST_F(HomePlayTest, AWinFromThePlayButtonComesHomeWithTheResultAndTheNextLevel) {
  Boot();
  ResourceManager::instance()->DataTurnPlayGame().IDBallTry = 67;  // tried before the play
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_FALSE(AtHome());
  ASSERT_TRUE(runner->RunUntil([&] { return Armed(); }, 120));
  // Flat volleys to either side clear the first level in a few turns.
  for (int volley = 0; volley < 12 && !Ended(); ++volley) {
    ASSERT_TRUE(TheGun()->ShootTowards({volley % 2 ? -1.f : 1.f, 0.16f}));
    ASSERT_TRUE(runner->RunUntil([&] { return Armed() || Ended(); }, 3000));
  }
  ASSERT_TRUE(Ended());
  ASSERT_EQ(turns.back().outcome, "win");
  EXPECT_EQ(Profile().BallID(), 67);  // worn for the whole play
  EXPECT_FALSE(AtHome());             // the end of the play stays in view a moment
  Wait(LevelAutoStart::kRestartDelay + HomeHUD::kSlideTime + 0.3f);
  ASSERT_TRUE(AtHome());
  HomeFrame* frame = Home()->GetFrameOnTop<HomeFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->txtResult->text.rfind("LEVEL 1 CLEARED!", 0), 0u) << frame->txtResult->text;
  EXPECT_EQ(frame->btnPlay->txtDisplay->text, "Level 2");
  EXPECT_EQ(Profile().levelUnlock, 1);
  EXPECT_EQ(Profile().BallID(), 61);
  const Json saved = Json::parse(store.Reopen()->GetString("playInfo"), nullptr, false);
  EXPECT_EQ(saved["levelUnlock"], 1);
  EXPECT_FALSE(TheGun()->CanShoot());
}

TEST_F(HomePlayTest, TheBackKeyLeavesAPlayForHomeAndUnlocksNothing) {
  Boot();
  ASSERT_TRUE(Click("btnPlay"));
  ASSERT_TRUE(runner->RunUntil([&] { return Armed(); }, 120));
  PressBack();
  EXPECT_TRUE(AtHome());
  Wait(HomeHUD::kSlideTime + 0.3f);
  EXPECT_NE(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
  EXPECT_EQ(Profile().levelUnlock, 0);
  EXPECT_FALSE(TheGun()->CanShoot());
  // And the same level can be played again.
  ASSERT_TRUE(Click("btnPlay"));
  EXPECT_FALSE(AtHome());
  EXPECT_EQ(flow->Plays(), 2);
}

}  // namespace
}  // namespace rb::test
