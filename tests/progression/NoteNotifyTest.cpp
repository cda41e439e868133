// The badge tree: lit by the features' events, cleared by presses, kept across starts of the
// game in "noteNotify", and forgiving of saved trees of another shape.
#include "progression/NoteNotify.h"

#include <gtest/gtest.h>

#include "progression/ProgressionFixture.h"

namespace rb::test {
namespace {

class NoteNotifyTest : public ProgressionTest {
 protected:
  NoteNotify& Node(NotifyType kind) { return *Resources().NoteNotify().Find(kind); }
  std::pair<bool, bool> Lit() {
    return {Node(NotifyType::NotifyMission).HasNotify(),
            Node(NotifyType::NotifyRoyalPass).HasNotify()};
  }
};

TEST_F(NoteNotifyTest, BadgesLightByDayAndProgressAndStayClearedAcrossRestarts) {
  Start("2026-03-01T10:00:00");  // the first refresh and the first season light both
  EXPECT_EQ(Lit(), std::make_pair(true, true));
  EXPECT_TRUE(store.HasKey("noteNotify"));

  enum Do { Nothing, Press, FinishMission };
  struct Step {
    Do during;  // before the player quits
    const char* restartAt;
    std::pair<bool, bool> lit;  // mission, royal pass
  };
  const Step steps[] = {
      {Press, "2026-03-01T18:00:00", {false, false}},  // cleared, and kept cleared
      {Nothing, "2026-03-01T20:00:00", {false, false}},
      {Nothing, "2026-03-02T08:00:00", {true, false}},  // the next day's missions
      {Press, "2026-03-02T09:00:00", {false, false}},
      {FinishMission, "2026-03-02T10:00:00", {true, false}},  // finished the same day
      {Press, "2026-03-24T10:00:00", {true, true}},           // a new day and a new season
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.restartAt);
    if (s.during == Press) {
      Node(NotifyType::NotifyMission).SetNotife(false);
      Node(NotifyType::NotifyRoyalPass).SetNotife(false);
    } else if (s.during == FinishMission) {
      for (const MisOfDailySave& slot : Info().dailyMissionSave.lstMission)
        if (slot.TypeMision != TypeMission::BreakBricks) {  // bricks would reach the pass too
          Dispatch(slot.TypeMision, slot.Amount);
          break;
        }
    }
    Restart(s.restartAt);
    EXPECT_EQ(Lit(), s.lit);
  }
}

TEST_F(NoteNotifyTest, ClearingANodeLeavesItsParentAndLightingOneLightsItsAncestors) {
  Start("2026-03-01T10:00:00");
  NoteNotify& root = Resources().NoteNotify();
  NoteNotify& mission = Node(NotifyType::NotifyMission);
  EXPECT_EQ(mission.Parent(), &root);
  root.hasNotify = true;
  mission.SetNotife(false);
  EXPECT_TRUE(root.HasNotify());
  root.hasNotify = false;
  mission.SetNotife(true);
  EXPECT_TRUE(root.HasNotify());
}

TEST_F(NoteNotifyTest, SavedTreesOfAnotherShapeLoadWhatFits) {
  struct Case {
    const char* saved;
    std::pair<bool, bool> lit;  // before the day's refresh lights anything
  };
  const Case cases[] = {
      {R"({"HasNotify":false,"lstNoteSaveChild":[{"HasNotify":true,"lstNoteSaveChild":[]}]})",
       {true, false}},  // the royal pass node is missing: unlit
      {R"({"HasNotify":false,"lstNoteSaveChild":[{"HasNotify":false,"lstNoteSaveChild":[]},)"
       R"({"HasNotify":true,"lstNoteSaveChild":[]},{"HasNotify":true,"lstNoteSaveChild":[]}]})",
       {false, true}},  // an extra node: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    store.DeleteAll();
    Start("2026-03-01T10:00:00");  // a profile whose refreshes are done for the day
    Quit();
    store.SetString("noteNotify", c.saved);
    store.Flush();
    Start("2026-03-01T11:00:00");
    EXPECT_EQ(Lit(), c.lit);
    Quit();
  }
}

}  // namespace
}  // namespace rb::test
