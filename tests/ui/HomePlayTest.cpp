// A level played from the home screen: the play button opens the level's start popup, its play
// starts the level on the in-game canvas, and a won level's result goes home with the next level
// unlocked (and saved); a tried ball is worn for that play only.
#include "game/GamePlayManager.h"
#include "hud/ResultPopup.h"
#include "player/DataTurnPlayGame.h"
#include "shooting/Gun.h"
#include "ui/HomeFixture.h"
#include "ui/HomeFrame.h"

namespace rb::test {
namespace {

class HomePlayTest : public HomeFixture {
 protected:
  void Boot() {
    HomeFixture::Boot({{"playInfo", "{\"levelUnlock\":1,\"cLevel\":0}"}});
    CloseVisit();
    Wait(HomeHUD::kSlideTime + 0.1f);
  }
  bool AtHome() const { return Home() && Home()->gameObject()->activeInHierarchy(); }
  Gun* TheGun() const { return World::FindObjectOfType<Gun>(); }
  ResultPopup* Result() const {
    return dynamic_cast<ResultPopup*>(PopupHUD::Instance()->GetFrameOnTop());
  }
  bool Armed() const {
    Gun* g = TheGun();
    return g && g->CanShoot() && !g->IsFiring() && !g->IsChangingBoard();
  }
};

TEST_F(HomePlayTest, AWinFromThePlayButtonGoesHomeFromItsResultWithTheNextLevel) {
  Boot();
  ASSERT_TRUE(AtHome());
  ResourceManager::instance()->DataTurnPlayGame().IDBallTry = 67;  // tried before the play
  ASSERT_TRUE(Click("btnPlay"));
  StartLevelPopup* start = StartPopup();
  ASSERT_NE(start, nullptr) << "the play button opens the start popup";
  EXPECT_EQ(Profile().cLevel, 1);
  Wait(0.5f);
  start->PlayGame();
  EXPECT_FALSE(AtHome());
  ASSERT_TRUE(runner->RunUntil([&] { return Armed(); }, 180));
  // Low volleys to either side clear the level in a few turns.
  for (int volley = 0; volley < 30 && !Result(); ++volley) {
    ASSERT_TRUE(TheGun()->ShootTowards({volley % 2 ? -4.f : 4.f, 1.f})) << "volley " << volley;
    ASSERT_TRUE(runner->RunUntil([&] { return Armed() || Result(); }, 3000));
  }
  ASSERT_TRUE(runner->RunUntil([&] { return Result() != nullptr; }, 300));
  ResultPopup* result = Result();
  ASSERT_TRUE(result->isWin);
  EXPECT_EQ(Profile().BallID(), 61) << "the tried ball is given back when the result shows";
  EXPECT_FALSE(TheGun()->CanShoot());
  Wait(1);
  result->OnNextLevel();
  Wait(HomeHUD::kSlideTime + 0.3f);
  ASSERT_TRUE(AtHome());
  HomeFrame* frame = Home()->GetFrameOnTop<HomeFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->btnPlay->txtDisplay->text, "Level 3");
  EXPECT_EQ(Profile().levelUnlock, 2);
  const Json saved = Json::parse(store.Reopen()->GetString("playInfo"), nullptr, false);
  EXPECT_EQ(saved["levelUnlock"], 2);
  EXPECT_FALSE(TheGun()->CanShoot());
}

}  // namespace
}  // namespace rb::test
