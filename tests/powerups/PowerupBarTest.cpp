// The powerup bar: which button is usable and what it shows (count, lock, price) for each
// powerup's tutorial, unlock, count and per-turn flags; and how the flags move through a level.
#include <gtest/gtest.h>

#include "hud/LevelFlowFixture.h"

namespace rb::test {
namespace {

struct Look {
  bool enabled, lock, cost, count;
  bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& l) {
  return out << "{enabled " << l.enabled << ", lock " << l.lock << ", cost " << l.cost << ", count "
             << l.count << "}";
}

Look LookOf(const PowerupGroup::ButtonSet& set) {
  auto shown = [](const Handle<GameObject>& g) { return g.get() && g->activeSelf(); };
  return {set.button->interactable, shown(set.lock), shown(set.cost),
          set.text.get() && set.text->gameObject()->activeSelf()};
}

class PowerupBarTest : public LevelFlowFixture {
 protected:
  void SetUp() override { Boot({{{Bricks({4})}, {}, 3, 5}}); }

  // Sets the state every button reads, then refreshes the bar.
  void State(bool tutorialDone, bool unlocked, int count, bool undoable = true,
             bool moreBallUsable = true, bool shieldUsable = true) {
    TutorialSystemData& t = Tutorial();
    t.SetFinishPowerupBomb(tutorialDone);
    t.SetFinishPowerupShield(tutorialDone);
    t.SetFinishPowerupMoreBall(tutorialDone);
    t.SetFinishPowerupUndo(tutorialDone);
    Profile().levelUnlock = unlocked ? 50 : 0;
    for (int id :
         {PowerupItemID::Bomb, PowerupItemID::Shield, PowerupItemID::MoreBall, PowerupItemID::Undo})
      SetAmount(id, count);
    PowerupData& d = Powerups();
    d.undoable = undoable;
    d.moreBallUsable = moreBallUsable;
    d.shieldUsable = shieldUsable;
    Bar()->UpdateUI();
  }
};

TEST_F(PowerupBarTest, EachButtonFollowsItsRowOfTheTable) {
  struct Case {
    bool f, u;
    int c;
    bool undoable, moreBall, shieldUsable;
    Look bomb, shield, moreBall1, undo, undo1;
  };
  const Case cases[] = {
      // Before its tutorial a powerup shows no marker; only the second undo needs the tutorial.
      {false,
       true,
       2,
       true,
       true,
       true,
       {1, 0, 0, 0},
       {1, 0, 0, 0},
       {1, 0, 0, 0},
       {1, 0, 0, 0},
       {0, 0, 0, 1}},
      {false,
       false,
       0,
       true,
       true,
       true,
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       {0, 0, 0, 0},
       {0, 1, 0, 0}},
      // Locked after the tutorial: the padlock.
      {true,
       false,
       2,
       true,
       true,
       true,
       {0, 1, 0, 0},
       {0, 1, 0, 0},
       {0, 1, 0, 0},
       {0, 1, 0, 0},
       {0, 1, 0, 0}},
      // Unlocked with none held: the price; with some: the count.
      {true,
       true,
       0,
       true,
       true,
       true,
       {1, 0, 1, 0},
       {1, 0, 1, 0},
       {1, 0, 1, 0},
       {1, 0, 1, 0},
       {1, 0, 1, 0}},
      {true,
       true,
       3,
       true,
       true,
       true,
       {1, 0, 0, 1},
       {1, 0, 0, 1},
       {1, 0, 0, 1},
       {1, 0, 0, 1},
       {1, 0, 0, 1}},
      // The shield is up and more balls wait for the volley: both undos and those two are off.
      {true,
       true,
       3,
       true,
       false,
       false,
       {1, 0, 0, 1},
       {0, 0, 0, 1},
       {0, 0, 0, 1},
       {0, 1, 0, 0},
       {0, 1, 0, 0}},
      // No volley to undo: the first undo is off, the second is not.
      {true,
       true,
       3,
       false,
       true,
       true,
       {1, 0, 0, 1},
       {1, 0, 0, 1},
       {1, 0, 0, 1},
       {0, 1, 0, 0},
       {1, 0, 0, 1}},
  };
  for (const Case& k : cases) {
    State(k.f, k.u, k.c, k.undoable, k.moreBall, k.shieldUsable);
    SCOPED_TRACE(::testing::Message()
                 << "tutorial " << k.f << " unlocked " << k.u << " count " << k.c << " undoable "
                 << k.undoable << " moreBall " << k.moreBall << " shield " << k.shieldUsable);
    EXPECT_EQ(LookOf(Bar()->bombSlot), k.bomb);
    EXPECT_EQ(LookOf(Bar()->shieldSlot), k.shield);
    EXPECT_EQ(LookOf(Bar()->moreBallSlot), k.moreBall1);
    EXPECT_EQ(LookOf(Bar()->undoSlot), k.undo);
    EXPECT_EQ(LookOf(Bar()->undo1Slot), k.undo1);
  }
  State(true, true, 3);
  EXPECT_EQ(Bar()->bombSlot.text->text, "x3");
}

TEST_F(PowerupBarTest, UndoOncePerVolleyAndMoreBallsOncePerTurn) {
  FinishTutorials();
  StartLevel(0, 50);
  PowerupGroup& bar = *Bar();
  EXPECT_FALSE(bar.UndoButton()->interactable) << "no undo before the first volley";
  EXPECT_TRUE(bar.UndoButton1()->interactable);
  PlayTurn({0.3f, 1});
  ASSERT_TRUE(bar.UndoButton()->interactable) << "the volley can be taken back";

  // More balls: 30 more for the coming volley only, and no undo while they wait.
  const int balls = session->NextVolley();
  Press(bar.MoreBallButton());
  EXPECT_EQ(session->NextVolley(), balls + Gun::kMoreBallBonus);
  EXPECT_FALSE(bar.MoreBallButton()->interactable);
  EXPECT_FALSE(bar.UndoButton()->interactable);
  EXPECT_FALSE(bar.UndoButton1()->interactable);
  PlayTurn({0.3f, 1});
  EXPECT_EQ(session->NextVolley(), balls) << "the extra balls were for one volley";
  EXPECT_TRUE(bar.MoreBallButton()->interactable);

  SetAmount(PowerupItemID::Undo, 1);
  Press(bar.UndoButton());
  Step();
  EXPECT_FALSE(bar.UndoButton()->interactable) << "one undo per volley";
  EXPECT_EQ(Panel()->LastPaid(), CombatPanel::Paid::Item);
}

}  // namespace
}  // namespace rb::test
