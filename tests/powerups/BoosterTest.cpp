// The boosters: choosing and paying on the start popup (an item, else 150 coins, never the last
// 150), the three marked bricks of each, and the thunder, missile and laser attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/BlockTarget.h"
#include "game/GameController.h"
#include "hud/LevelFlowFixture.h"
#include "powerups/BoosterGroup.h"

namespace rb::test {
namespace {

const Row kFull = Bricks({0, 1, 2, 3, 4, 5, 6, 7, 8});

class BoosterTest : public LevelFlowFixture {
 protected:
  // The start popup of a level with two full rows of `life`, its booster panel shown.
  BoosterGroup* OpenStart(int life = 100) {
    Boot({{{kFull, kFull}, {}, 3, life}});
    Tutorial().SetFinishBooster(true);
    Profile().levelUnlock = 5;
    for (int id : {BoosterItemID::Thunder, BoosterItemID::Missile, BoosterItemID::Laser})
      SetAmount(id, 0);
    LevelFlowLinks::SelectLevel(0);
    Step();
    StartLevelPopup* popup = Open<StartLevelPopup>();
    return popup ? popup->boosterGroup.get() : nullptr;
  }
  // The shown bricks of the board, bottom row first.
  std::vector<BlockTarget*> Bricks() {
    std::vector<BlockTarget*> out;
    GameController* rules = session->controller();
    for (int i = 0; i < rules->MaxX(); ++i)
      for (int j = 0; j < rules->MaxY(); ++j)
        if (BlockTarget* b = rules->BlockAt(i, j); b && b->CanHitDam()) out.push_back(b);
    return out;
  }
  std::map<BlockTarget*, int> Lives() {
    std::map<BlockTarget*, int> out;
    for (BlockTarget* b : Bricks()) out[b] = b->CurrentHP();
    return out;
  }
  // A level started with every booster unmarked; the test marks its own.
  void StartPlain(std::vector<Row> rows, int life) {
    Boot({{rows, {}, 3, life}});
    StartLevel(0, 5);
  }
};

TEST_F(BoosterTest, CoinsPayForABoosterOnlyWhileMoreThan150AreLeft) {
  struct Case {
    int coins, thunderItems;
    bool thunderAfter, missileAfter;  // enabled once thunder is chosen
    bool missileBefore;
  };
  const Case cases[] = {
      {150, 0, false, false, false},  // 150 is not more than 150: nothing can be chosen
      {151, 0, true, false, true},    // one booster for coins leaves 1: the others go off
      {301, 0, true, true, true},     // 151 left after one
      {151, 1, true, true, true},     // a booster held as an item costs no coins
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.coins << " coins, " << k.thunderItems << " thunder");
    BoosterGroup* group = OpenStart();
    ASSERT_NE(group, nullptr);
    SetAmount(ConstantItemID::CoinId, k.coins);
    SetAmount(BoosterItemID::Thunder, k.thunderItems);
    group->UpdateUI();
    EXPECT_EQ(group->missileButton->interactable, k.missileBefore);
    Press(group->thunderButton.get());
    EXPECT_EQ(group->usingThunder, k.thunderAfter);
    EXPECT_EQ(group->thunderButton->interactable, k.thunderAfter);
    EXPECT_EQ(group->missileButton->interactable, k.missileAfter);
    EXPECT_EQ(group->laserButton->interactable, k.missileAfter);
    TearDown();
  }
}

TEST_F(BoosterTest, StartingPaysItemsBeforeCoinsAndMarksThreeBricksEach) {
  BoosterGroup* group = OpenStart();
  ASSERT_NE(group, nullptr);
  SetAmount(ConstantItemID::CoinId, 400);
  SetAmount(BoosterItemID::Thunder, 1);
  group->UpdateUI();
  Press(group->thunderButton.get());
  Press(group->missileButton.get());
  Open<StartLevelPopup>()->PlayGame();
  ASSERT_EQ(group->LastPayments().size(), 2u);
  EXPECT_EQ(group->LastPayments()[0].paid, "item");
  EXPECT_EQ(group->LastPayments()[1].paid, "coins");
  EXPECT_EQ(Amount(BoosterItemID::Thunder), 0);
  EXPECT_EQ(Amount(ConstantItemID::CoinId), 250);
  int thunder = 0, missile = 0, laser = 0;
  for (BlockTarget* b : Bricks()) {
    thunder += b->IsThunderBrick();
    missile += b->IsMissileBrick();
    laser += b->IsLaserBrick();
  }
  EXPECT_EQ(thunder, 3);
  EXPECT_EQ(missile, 3);
  EXPECT_EQ(laser, 0) << "nothing is charged or placed for a booster not chosen";
}

TEST_F(BoosterTest, ThunderStrikesTheSameSturdyBricksEveryHitAndReplacesBrokenOnes) {
  StartPlain({kFull, kFull}, 100);
  BlockTarget* thunder = Bricks().front();
  thunder->TurnOnThunder(true);
  const auto before = Lives();
  for (int hit = 0; hit < 4; ++hit) thunder->TakeDamage();
  int struck = 0;
  for (auto& [brick, life] : Lives()) {
    if (brick == thunder) continue;
    const int lost = before.at(brick) - life;
    EXPECT_TRUE(lost == 0 || lost == 4) << "a target is struck at every hit";
    struck += lost == 4;
  }
  EXPECT_EQ(struck, 3);

  // Targets of life 1 break at the first strike; the next hit strikes three others.
  StartPlain({kFull, kFull}, 1);
  thunder = Bricks().front();
  thunder->currentHP = 10;
  thunder->TurnOnThunder(true);
  thunder->TakeDamage();
  const size_t afterFirst = Bricks().size();
  thunder->TakeDamage();
  EXPECT_EQ(Bricks().size(), afterFirst - 3);
}

TEST_F(BoosterTest, MissilesFromABrickBrokenByTheBombKnockOutFiveBricks) {
  StartPlain({kFull, kFull}, 40);
  std::vector<BlockTarget*> bricks = Bricks();
  BlockTarget* missile = bricks.front();
  BlockTarget* thunder = bricks[1];
  BlockTarget* laser = bricks[2];
  missile->currentHP = 1;
  missile->TurnOnMissile(true);
  thunder->TurnOnThunder(true);
  laser->TurnOnLaser(true);
  const size_t count = bricks.size();
  // The bomb's damage of a given amount breaks the missile brick (which fires) and strikes
  // neither thunder nor laser.
  session->controller()->UsePowerupBomb();
  EXPECT_FALSE(missile->CanHitDam());
  EXPECT_EQ(Bricks().size(), count - 1) << "no thunder or laser strike";
  Wait(4);
  EXPECT_EQ(Bricks().size(), count - 1 - 5) << "five bricks knocked out whatever their life";
}

TEST_F(BoosterTest, LaserHitsItsRowAndColumnButNotAnotherLaser) {
  StartPlain({kFull, kFull}, 50);
  GameController* rules = session->controller();
  BlockTarget* laser = Bricks().front();
  const int row = laser->GetCoordinate(true), col = laser->GetCoordinate(false);
  BlockTarget* otherLaser = rules->BlockAt(row, col + 2);
  BlockTarget* thunder = rules->BlockAt(row, col + 4);
  BlockTarget* above = rules->BlockAt(row + 1, col);
  ASSERT_TRUE(otherLaser && thunder && above);
  laser->TurnOnLaser(true);
  otherLaser->TurnOnLaser(true);
  thunder->TurnOnThunder(true);
  const auto before = Lives();
  laser->TakeDamage();
  EXPECT_EQ(laser->CurrentHP(), before.at(laser) - 1) << "only its own hit";
  EXPECT_EQ(otherLaser->CurrentHP(), before.at(otherLaser)) << "lasers never set each other off";
  EXPECT_EQ(above->CurrentHP(), before.at(above) - 1) << "its column";
  EXPECT_LT(thunder->CurrentHP(), before.at(thunder)) << "its row";
  // The struck thunder brick fired its lightning: bricks beyond the row and column lost life.
  int struckElsewhere = 0;
  for (auto& [brick, life] : Lives())
    if (brick->GetCoordinate(true) != row && brick->GetCoordinate(false) != col)
      struckElsewhere += life < before.at(brick);
  EXPECT_GT(struckElsewhere, 0);
}

}  // namespace
}  // namespace rb::test
