// The level tab's recycling grid over the thousand levels: where it opens, which cells exist,
// and that the cell of any level shows that level's number, lock and stars after any scroll.
#include <cmath>

#include "platform/ui/ScrollRect.h"
#include "ui/HomeFixture.h"
#include "ui/LevelFrameRecycle.h"

namespace rb::test {
namespace {

TEST(LevelListPosition, OpensAtTheBottomTheTopOrTheNewestLevelInBetween) {
  struct Case {
    int unlocked, levels;
    float position;
  };
  const Case cases[] = {{10, 250, 0},        {19, 250, 0},  {100, 250, 0.38f}, {220, 250, 0.86f},
                        {221, 250, 1},       {230, 250, 1}, {0, 1000, 0},      {20, 1000, 0.015f},
                        {970, 1000, 0.965f}, {999, 1000, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unlocked) + " of " + std::to_string(c.levels));
    EXPECT_NEAR(ScrollViewRecycle::PositionForLevel(c.unlocked, c.levels), c.position, 1e-6);
  }
}

class LevelListTest : public HomeFixture {
 protected:
  // A player at level 38 with stars on a few levels.
  void Boot() {
    HomeFixture::Boot({{"playInfo",
                        "{\"levelUnlock\":37,\"cLevel\":37,\"lstLevels\":[{\"lv\":0,\"s\":3},"
                        "{\"lv\":3,\"s\":2},{\"lv\":36,\"s\":1}]}"}});
    Wait(HomeHUD::kSlideTime + 0.1f);
    CloseVisit();
    OpenTab(3);
    frame = Home()->GetFrameOnTop<LevelFrameRecycle>();
    ASSERT_NE(frame, nullptr);
    grid = frame->scrollRecycle.get();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->list.get(), nullptr);
  }
  // Every cell bound now shows the level of its place in the grid, as the profile says.
  void ExpectCellsShowTheirLevels() {
    const RecyclingList& list = *grid->list;
    const int levels = grid->LevelCount();
    ASSERT_LT(list.firstVisible(), list.endVisible());
    for (int entry = list.firstVisible(); entry < list.endVisible(); ++entry) {
      GameObject* cell = list.CellFor(entry);
      ASSERT_NE(cell, nullptr) << entry;
      const ViewLevel& view = *cell->GetComponent<ViewLevel>();
      // Where the cell stands says which level it must show: level 1 at the bottom left,
      // five a row, a row of placeholders under it.
      const Rect content = grid->content->screenRect();
      const Vector2 at = cell->GetComponent<RectTransform>()->screenRect().center();
      const int col = static_cast<int>((at.x - content.x) / grid->sizeCell.x);
      const int rowFromBottom = static_cast<int>((at.y - content.y) / grid->sizeCell.y);
      const int level = (rowFromBottom - 1) * ScrollViewRecycle::NUMBER_COL + col;
      ASSERT_EQ(view.level, level) << "entry " << entry;
      ASSERT_GE(level, -ScrollViewRecycle::NUMBER_COL);
      const int look = view.lockDisplay->indexSelect;
      if (level < 0 || level >= levels) {
        EXPECT_EQ(look, ViewLevel::Placeholder) << level;
        continue;
      }
      EXPECT_EQ(look, level > 37 ? ViewLevel::Locked : ViewLevel::Unlocked) << level;
      EXPECT_EQ(view.btnBase->interactable, level <= 37) << level;
      if (look != ViewLevel::Unlocked) continue;
      EXPECT_EQ(view.txtLevel->text, std::to_string(level + 1));
      const int stars = level == 0 ? 3 : level == 3 ? 2 : level == 36 ? 1 : 0;
      for (int s = 0; s < 3; ++s) EXPECT_EQ(view.starts[s]->indexSelect, s < stars ? 1 : 0);
      EXPECT_EQ(view.bgUnLock->indexSelect, level == 37 ? 1 : 0);
    }
  }
  void ScrollTo(float position) {
    ScrollRect& scroll = *grid->scrollRect;
    scroll.StopMovement();
    scroll.SetVerticalNormalizedPosition(position);
    runner->Step(2);
  }

  LevelFrameRecycle* frame = nullptr;
  ScrollViewRecycle* grid = nullptr;
};

TEST_F(LevelListTest, OnlyTheRowsInViewHaveCellsAndEachShowsItsLevelAfterAnyScroll) {
  Boot();
  const RecyclingList& list = *grid->list;
  EXPECT_EQ(grid->LevelCount(), ResourceManager::instance()->LevelMax());
  ASSERT_GE(grid->LevelCount(), 1000);
  EXPECT_EQ(list.count(), grid->Rows() * ScrollViewRecycle::NUMBER_COL);
  // Opened where the newest level is (below 20: the bottom).
  EXPECT_NEAR(grid->scrollRect->verticalNormalizedPosition(), 0.032f, 0.001f);
  const float view = grid->viewport->rect().height, row = grid->sizeCell.y;
  const int rowsInView = static_cast<int>(std::ceil(view / row)) + 1 + 2 * list.extraRows;
  for (float at : {0.032f, 0.f, 0.0137f, 0.25f, 0.5f, 0.999f, 1.f, 0.6f, 0.f}) {
    SCOPED_TRACE(at);
    ScrollTo(at);
    EXPECT_LE(list.CellObjectCount(), rowsInView * ScrollViewRecycle::NUMBER_COL);
    ExpectCellsShowTheirLevels();
  }
  // The very top shows the last level, the very bottom the placeholders below level 1.
  ScrollTo(1);
  EXPECT_NE(grid->CellForLevel(grid->LevelCount() - 1), nullptr);
  ScrollTo(0);
  EXPECT_NE(grid->CellForLevel(-5), nullptr);
  EXPECT_NE(grid->CellForLevel(0), nullptr);
}

TEST_F(LevelListTest, AnUnlockedCellPlaysItsLevelAndALockedOneTakesNoPress) {
  Boot();
  // Where the list opens: the newest level and the locked ones above it.
  EXPECT_TRUE(FrameReport::FindButton("level38"));
  EXPECT_FALSE(FrameReport::FindButton("level40"));
  ScrollTo(0);
  ASSERT_TRUE(Click("level5"));
  ASSERT_NE(StartPopup(), nullptr) << "the level's start popup opens";
  EXPECT_EQ(Profile().cLevel, 4);
  // Closed again, it leaves the player on the level list where they were.
  Wait(0.5f);
  ASSERT_TRUE(Click("btnClose"));
  Wait(HomeHUD::kSlideTime + 0.1f);
  EXPECT_EQ(StartPopup(), nullptr);
  EXPECT_NE(Home()->GetFrameOnTop<LevelFrameRecycle>(), nullptr);
}

TEST_F(LevelListTest, ADragScrollsTheGridAndTheCellsFollow) {
  Boot();
  ScrollTo(0.5f);
  const Vector2 from = InputScript::ReferenceToScreen({540, 800});
  Input::QueuePointer(PointerEventKind::Down, from);
  runner->Step();
  for (int i = 1; i <= 10; ++i) {
    Input::QueuePointer(PointerEventKind::Move, from + Vector2{0, -60.f * i});
    runner->Step();
  }
  Input::QueuePointer(PointerEventKind::Up, from + Vector2{0, -600});
  Wait(1.5f);  // the fling dies out
  // A finger moving down brings the higher levels into view.
  EXPECT_GT(grid->scrollRect->verticalNormalizedPosition(), 0.51f);
  ExpectCellsShowTheirLevels();
}

}  // namespace
}  // namespace rb::test
