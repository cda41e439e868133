// Effects that reach several bricks at once: breaker areas, laser beams, the bomb and the
// bottom-row removal, and the start boosters' marks.
#include <gtest/gtest.h>

#include "game/RulesFixture.h"
#include "platform/Random.h"

namespace rb::test {
namespace {

class BoardEffectsTest : public RulesTest {
 protected:
  // Shown bricks of matrix row `row`, as a string of 0/1 by column.
  std::string ShownRow(int row) const {
    std::string out;
    for (int c = 0; c < 9; ++c) {
      BlockTarget* b = At(row, c);
      out += b && Shown(b) ? '1' : '0';
    }
    return out;
  }
};

TEST_F(BoardEffectsTest, BombDamageTable) {
  const struct {
    int life, damage;
  } table[] = {{1, 1}, {2, 1}, {3, 1}, {5, 2}, {10, 4}, {30, 10}, {50, 18}, {7, 2}};
  for (const auto& row : table)
    EXPECT_EQ(GameController::BombDamage(row.life), row.damage) << row.life;
}

TEST_F(BoardEffectsTest, BombHitsEveryShownCountedBrickOnce) {
  ASSERT_TRUE(Load(
      AddLevel(WithEmptyBottom({"1:10 0 0 0 0 0 0 0 0", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                                kEmptyRow, kEmptyRow, "1:1 1:2 1:10 18 21 0 0 0 0"}))));
  rules->UsePowerupBomb();
  EXPECT_FALSE(Shown(At(1, 0)));
  EXPECT_EQ(At(1, 1)->CurrentHP(), 1);
  EXPECT_EQ(At(1, 2)->CurrentHP(), 6);
  EXPECT_EQ(At(1, 3)->CurrentHP(), 9999);  // lasers and pickups are not counted
  EXPECT_TRUE(Shown(At(1, 4)));
  EXPECT_EQ(At(8, 0)->CurrentHP(), 10);  // waiting above the field
  EXPECT_EQ(rules->CurrentScore(), 10);
}

TEST_F(BoardEffectsTest, BottomRowRemovalTakesTheLowestShownRowWhateverItHolds) {
  ASSERT_TRUE(Load(
      AddLevel(WithEmptyBottom({"0 0 0 0 0 0 1:9 0 0", "1:50 18 21 10:3 0 0 0 0 0", kEmptyRow}))));
  EXPECT_EQ(rules->FindBottomIndex(), 2);
  fakes.effects.clear();
  rules->UsePowerupBottomRemove();
  EXPECT_EQ(ShownRow(2), "000000000");
  EXPECT_EQ(ShownRow(3), "000000100");
  EXPECT_EQ(fakes.Count(fakes.effects, "horizontal"), 1);
  EXPECT_EQ(fakes.Count(fakes.effects, "explosion"), 1);  // the area breaker it broke

  // Nothing shown from row 1 up: row 0, which holds nothing.
  At(3, 6)->KnockOut();
  EXPECT_EQ(rules->FindBottomIndex(), 0);
  fakes.effects.clear();
  rules->UsePowerupBottomRemove();
  EXPECT_TRUE(fakes.effects.empty());
}

TEST_F(BoardEffectsTest, BreakersKnockOutTheirAreaOnce) {
  // Matrix rows 4..1 from the top. A row breaker of life 3 in row 3 among bricks, a laser and a
  // pickup; a second row breaker that must not chain; a column breaker; an area breaker.
  ASSERT_TRUE(
      Load(AddLevel(WithEmptyBottom({"1:9 0 0 0 1:9 0 0 0 0", "1:9 7:3 18 21 7:5 1:9 0 0 1:9",
                                     "1:9 0 0 0 1:9 0 0 0 0", "1:9 0 0 0 0 0 0 0 0"}))));
  BlockTarget* breaker = At(3, 1);
  fakes.sounds.clear();
  breaker->TakeDamage();
  breaker->TakeDamage();
  EXPECT_EQ(fakes.Count(fakes.sounds, RulesSounds::BombSound1), 2);
  breaker->TakeDamage();
  EXPECT_EQ(fakes.Count(fakes.sounds, RulesSounds::BombSound1), 2);
  EXPECT_EQ(ShownRow(3), "001100000");  // laser and pickup stay
  EXPECT_EQ(ShownRow(4), "100010000");  // the second breaker was knocked out, not set off
  EXPECT_EQ(ShownRow(2), "100010000");
  EXPECT_EQ(fakes.Count(fakes.effects, "horizontal"), 1);
  EXPECT_EQ(fakes.Count(fakes.sounds, RulesSounds::Laser), 1);
  EXPECT_EQ(rules->CurrentScore(), 10 + 20 + 30 + 40 + 50);  // five counted bricks in the combo
}

TEST_F(BoardEffectsTest, ColumnCrossAndAreaBreakers) {
  const struct {
    const char* cell;
    std::vector<std::string> shownAfter;  // rows 4..1
    std::vector<std::string> effects;
  } cases[] = {
      {"8:1", {"000000000", "101000000", "101011000", "000000000"}, {"vertical"}},
      {"9:1", {"000000000", "000000000", "101011000", "000000000"}, {"horizontal", "vertical"}},
      // The area takes every kind in the 3 x 3 around it, the laser and the pickup too.
      {"10:1", {"000000000", "000000000", "000011000", "010000000"}, {"explosion"}},
  };
  for (const auto& c : cases) {
    const std::string breaker = std::string("1:9 ") + c.cell + " 1:9 0 0 0 0 0 0";
    ASSERT_TRUE(Load(AddLevel(WithEmptyBottom(
        {"0 1:9 0 0 0 0 0 0 0", breaker, "18 1:9 21 0 1:9 1:9 0 0 0", "0 1:9 0 0 0 0 0 0 0"}))))
        << c.cell;
    fakes.effects.clear();
    At(3, 1)->TakeDamage();
    const std::vector<std::string> shown{ShownRow(4), ShownRow(3), ShownRow(2), ShownRow(1)};
    EXPECT_EQ(shown, c.shownAfter) << c.cell;
    EXPECT_EQ(fakes.effects, c.effects) << c.cell;
  }
}

TEST_F(BoardEffectsTest, LaserBeamsHitTheirLineButNotTheSourceTwiceOrMarkedBricks) {
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom(
      {"0 0 1:5 0 0 0 0 0 0", "1:5 0 18 1:5 21 19 1:5 0 1:5", "0 0 1:5 0 0 1:5 0 0 0"}))));
  At(2, 8)->TurnOnLaser(true);
  At(2, 8)->gameObject()->SetActive(true);
  At(2, 6)->gameObject()->SetActive(false);  // hidden: skipped
  fakes.effects.clear();
  // A ball passing the row laser at (2, 2).
  rules->TakeDamageLaser(1, 2, 0, 2, 2, true);
  EXPECT_EQ(At(2, 2)->CurrentHP(), 9998);
  EXPECT_EQ(At(2, 0)->CurrentHP(), 4);
  EXPECT_EQ(At(2, 3)->CurrentHP(), 4);
  EXPECT_EQ(At(2, 4)->CurrentHP(), 1);     // the pickup is not counted
  EXPECT_EQ(At(2, 5)->CurrentHP(), 9999);  // nor the other laser
  EXPECT_EQ(At(2, 6)->CurrentHP(), 5);
  EXPECT_EQ(At(2, 8)->CurrentHP(), 5);  // laser-marked bricks do not set each other off
  EXPECT_EQ(At(3, 2)->CurrentHP(), 5);  // the column is not the row laser's
  EXPECT_EQ(fakes.effects, std::vector<std::string>{"horizontal"});

  // The column laser at (2, 5): its column only.
  fakes.effects.clear();
  rules->TakeDamageLaser(2, 0, 5, 2, 5, true);
  EXPECT_EQ(At(2, 5)->CurrentHP(), 9998);
  EXPECT_EQ(At(1, 5)->CurrentHP(), 4);
  EXPECT_EQ(At(2, 3)->CurrentHP(), 4);
  EXPECT_EQ(fakes.effects, std::vector<std::string>{"vertical"});

  // A laser-marked brick that was hit: both lines, the source itself is not hit again.
  fakes.effects.clear();
  rules->TakeDamageLaser(0, 2, 2, 2, 2, false);
  EXPECT_EQ(At(2, 2)->CurrentHP(), 9998);
  EXPECT_EQ(At(3, 2)->CurrentHP(), 4);
  EXPECT_EQ(At(1, 2)->CurrentHP(), 4);
  EXPECT_EQ(At(2, 0)->CurrentHP(), 3);
  EXPECT_EQ(At(2, 8)->CurrentHP(), 5);
  EXPECT_EQ(fakes.effects, (std::vector<std::string>{"horizontal", "vertical"}));
}

TEST_F(BoardEffectsTest, StartBoostersMarkUpToThreeNormalBricksTheFirstOneShown) {
  const std::string normals = "1:3 1:3 1:3 1:3 1:3 1:3 1:3 1:3 1:3";
  // Normal bricks only above the field: the first mark must be shown, so none is made.
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({normals, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                                             kEmptyRow, "7:3 22:3 0 0 0 0 0 0 0"}))));
  EXPECT_EQ(rules->UseBoosterThunder(), 0);

  Random::Seed(7);
  ASSERT_TRUE(Load(AddLevel(
      WithEmptyBottom({normals, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, normals}))));
  EXPECT_EQ(rules->UseBoosterThunder(), 3);
  EXPECT_EQ(rules->UseBoosterMissile(), 3);
  int thunder = 0, missile = 0, shownThunder = 0, shownMissile = 0;
  for (int r = 0; r < loader->blockTargets.Rows(); ++r) {
    for (int c = 0; c < 9; ++c) {
      BlockTarget* b = At(r, c);
      if (!b) continue;
      EXPECT_FALSE(b->IsThunderBrick() && b->IsMissileBrick());
      thunder += b->IsThunderBrick();
      missile += b->IsMissileBrick();
      shownThunder += b->IsThunderBrick() && Shown(b);
      shownMissile += b->IsMissileBrick() && Shown(b);
      if (b->IsBooster()) {
        EXPECT_EQ(b->IconSprite(), b->IsThunderBrick() ? BrickTemplates::ThunderSprite
                                                       : BrickTemplates::MissileSprite);
      }
    }
  }
  EXPECT_EQ(thunder, 3);
  EXPECT_EQ(missile, 3);
  EXPECT_GE(shownThunder, 1);
  EXPECT_GE(shownMissile, 1);

  // Few normal bricks: fewer marks, and never a brick of another kind.
  ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({"1:3 7:3 22:3 18 21 0 0 0 0"}))));
  EXPECT_EQ(rules->UseBoosterLaser(), 1);
  EXPECT_TRUE(At(1, 0)->IsLaserBrick());
  EXPECT_FALSE(At(1, 2)->IsBooster());
}

}  // namespace
}  // namespace rb::test
