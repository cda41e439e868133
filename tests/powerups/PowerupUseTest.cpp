// Using a powerup: one item, else 100 coins, else the shop; what each powerup does to the play;
// the shield's bounces; and the first-use tutorial steps.
#include <gtest/gtest.h>

#include "board/BlockTarget.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "hud/LevelFlowFixture.h"
#include "powerups/ShieldController.h"
#include "progression/ShopFrame.h"
#include "tutorial/TutorialLinks.h"

namespace rb::test {
namespace {

class PowerupUseTest : public LevelFlowFixture {
 protected:
  void TearDown() override {
    if (EventDispatcher::HasInstance())
      EventDispatcher::Instance().RemoveListener<EventKey::QuestUpdateValue>(this, 1);
    LevelFlowFixture::TearDown();
  }
  // Counts the powerup uses the missions are told of.
  void CountUses() {
    EventDispatcher::Instance().AddListener<EventKey::QuestUpdateValue>(
        this, 1, std::function<void(EventKey::QuestUpdateValue)>([this](auto e) {
          if (e.questType == TypeMission::UsePowerUps) uses += e.amount;
        }));
  }
  // The counted brick of column `col` in view.
  BlockTarget* BrickIn(int col) {
    GameController* rules = session->controller();
    for (int row = 0; row < rules->MaxX(); ++row)
      if (BlockTarget* b = rules->BlockAt(row, col); b && b->IsBlock() && b->CanHitDam()) return b;
    return nullptr;
  }
  int uses = 0;
};

TEST_F(PowerupUseTest, BombIsPaidWithAnItemThenCoinsThenOpensTheShop) {
  // A brick of life 10 loses 4 to a bomb, one of life 6 two.
  Boot({{{Bricks({2, 6})}, {}, 3, 10}});
  FinishTutorials();
  StartLevel(0, 5);
  CountUses();
  BlockTarget* brick = BrickIn(2);
  ASSERT_NE(brick, nullptr);

  struct Case {
    int bombs, coins;
    CombatPanel::Paid paid;
    int bombsAfter, coinsAfter, life, usesAfter;
  };
  const Case cases[] = {
      {1, 250, CombatPanel::Paid::Item, 0, 250, 6, 1},
      {0, 100, CombatPanel::Paid::Coins, 0, 0, 4, 2},  // exactly the price
      {0, 99, CombatPanel::Paid::Shop, 0, 99, 4, 2},   // nothing is used, nothing is charged
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.bombs << " bombs, " << k.coins << " coins");
    SetAmount(PowerupItemID::Bomb, k.bombs);
    SetAmount(ConstantItemID::CoinId, k.coins);
    Press(Bar()->BombButton());
    Step();
    EXPECT_EQ(Panel()->LastPaid(), k.paid);
    EXPECT_EQ(Amount(PowerupItemID::Bomb), k.bombsAfter);
    EXPECT_EQ(Amount(ConstantItemID::CoinId), k.coinsAfter);
    EXPECT_EQ(brick->CurrentHP(), k.life);
    EXPECT_EQ(uses, k.usesAfter);
  }
  // The short bomb opened the shop over the paused play; closing it gives play back.
  ShopFrame* shop = Open<ShopFrame>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Time::timeScale(), 0);
  shop->Close();
  Wait(1);
  EXPECT_EQ(Open<ShopFrame>(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(PowerupUseTest, BombOrBottomRemoveBreakingTheLastBrickWinsAtOnce) {
  for (const char* powerup : {"bomb", "bottom-remove"}) {
    SCOPED_TRACE(powerup);
    Boot({{{Bricks({4})}, {}, 3, 1}});
    FinishTutorials();
    StartLevel(0, 5);
    SetAmount(PowerupItemID::Bomb, 1);
    SetAmount(PowerupItemID::RemoveBottom, 1);
    Press(std::string(powerup) == "bomb" ? Bar()->BombButton() : Bar()->BottomRemoveButton());
    EXPECT_TRUE(session->system()->IsState(GameState::WinGame));
    EXPECT_EQ(session->Outcome(), LevelOutcome::Win);
    TearDown();
  }
}

TEST_F(PowerupUseTest, ShieldTakesAsManyBouncesAsTheVolleyHasBalls) {
  Boot({{{Bricks({0})}, {}, 3, 50}});
  FinishTutorials();
  StartLevel(0, 50);
  ShieldController* shield = Bar()->shield.get();
  ASSERT_NE(shield, nullptr);
  SetAmount(PowerupItemID::Shield, 1);
  Press(Bar()->ShieldButton());
  EXPECT_TRUE(shield->IsActive());
  EXPECT_EQ(shield->CurrentHp(), 3);
  EXPECT_FALSE(shield->bottomCollider->IsEnabled()) << "balls bounce instead of landing";
  EXPECT_FALSE(Bar()->ShieldButton()->interactable);

  // Straight up the empty middle: each ball comes down on the shield once, and then lands.
  int bounces = 0;
  EventDispatcher::Instance().AddListener(EventKey::OnShieldCollision, this, 2,
                                          std::function<void()>([&bounces] { ++bounces; }));
  PlayTurn({0.05f, 1});
  EventDispatcher::Instance().RemoveListener(EventKey::OnShieldCollision, this, 2);
  EXPECT_EQ(bounces, 3);
  EXPECT_FALSE(shield->IsActive());
  EXPECT_TRUE(shield->bottomCollider->IsEnabled());
  EXPECT_TRUE(Powerups().ShieldUsable()) << "usable again once it ran out";
  EXPECT_TRUE(Bar()->ShieldButton()->interactable) << "the turn start refreshed the bar";

  // A shield raised again while one is up takes the new volley's count; counts do not add.
  shield->Initialize(40);
  for (int i = 0; i < 39; ++i) shield->ChangeHp();
  EXPECT_TRUE(shield->IsActive());
  shield->ChangeHp();
  EXPECT_FALSE(shield->IsActive());
}

// Records the tutorial steps it is asked for and completes them when the test says.
class FakeOverlay : public ITutorialOverlay {
 public:
  void ShowTutorial(const TutorialStepRequest& step, std::function<void()> onComplete) override {
    steps.push_back(step);
    pending.push_back(std::move(onComplete));
  }
  void CompleteNext() {
    auto done = pending.front();
    pending.erase(pending.begin());
    done();
  }
  std::vector<TutorialStepRequest> steps;
  std::vector<std::function<void()>> pending;
};

TEST_F(PowerupUseTest, TutorialStepsRunOneAfterTheOtherAndGiveTwoOfTheirPowerup) {
  Boot({{{Bricks({0, 8})}, {}, 3, 20}});
  FakeOverlay overlay;
  TutorialLinks::overlay.Clear(TutorialLinks::overlay.get());  // the scene's overlay stands aside
  SlotScope filled = TutorialLinks::overlay.Scoped(&overlay);
  SetAmount(PowerupItemID::Bomb, 0);
  SetAmount(PowerupItemID::RemoveBottom, 0);
  // Bomb and bottom remove are unlocked at level 4; more balls and shield are not.
  StartLevel(0, 3);
  ASSERT_EQ(overlay.steps.size(), 1u) << "the next step waits for this one";
  EXPECT_EQ(overlay.steps[0].key, "ActivePowerupBomb");
  EXPECT_EQ(overlay.steps[0].offsetX, 270);
  EXPECT_EQ(overlay.steps[0].target.get(), Bar()->BombButton()->gameObject());
  overlay.CompleteNext();
  EXPECT_TRUE(Tutorial().FinishPowerupBomb());
  EXPECT_EQ(Amount(PowerupItemID::Bomb), 2);
  ASSERT_EQ(overlay.steps.size(), 2u);
  EXPECT_EQ(overlay.steps[1].key, "ActivePowerupRemoveBottom");
  overlay.CompleteNext();
  EXPECT_EQ(Amount(PowerupItemID::RemoveBottom), 2);
  EXPECT_EQ(overlay.steps.size(), 2u) << "more balls and shield are still locked";
  EXPECT_FALSE(Tutorial().FinishPowerupMoreBall());
}

TEST_F(PowerupUseTest, WithoutTheOverlayStepsCompleteAtOnceAndUndoWaitsForAVolley) {
  Boot({{{Bricks({0, 8})}, {}, 3, 20}});
  TutorialLinks::overlay.Clear(TutorialLinks::overlay.get());
  for (int id :
       {PowerupItemID::Bomb, PowerupItemID::MoreBall, PowerupItemID::Shield, PowerupItemID::Undo})
    SetAmount(id, 0);
  StartLevel(0, 50);
  EXPECT_TRUE(Tutorial().FinishPowerupBomb());
  EXPECT_TRUE(Tutorial().FinishPowerupShield());
  EXPECT_EQ(Amount(PowerupItemID::Bomb), 2);
  EXPECT_EQ(Amount(PowerupItemID::MoreBall), 2);
  EXPECT_FALSE(Tutorial().FinishPowerupUndo()) << "undo is taught only after a volley";
  EXPECT_EQ(Amount(PowerupItemID::Undo), 0);
  PlayTurn({0.05f, 1});
  EXPECT_TRUE(Tutorial().FinishPowerupUndo());
  EXPECT_EQ(Amount(PowerupItemID::Undo), 2);
}

}  // namespace
}  // namespace rb::test
