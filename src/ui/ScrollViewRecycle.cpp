/*
 * Maps levels onto a recycling grid whose entries count from the top, while levels count from the
 * bottom. Init configures the RecyclingList, which calls BindCell for its cells, and LevelOfEntry
 * turns each entry into a level. Show runs Init again when the row count or viewport width no
 * longer fits, then refreshes and scrolls. Levels are counted from 0 here, and the placeholder row
 * has the negative numbers.
 */
#include "ui/ScrollViewRecycle.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

void ScrollViewRecycle::BindFields(NodeBinder& b) {
  b.Bind("content", content)
      .Bind("scrollRect", scrollRect)
      .Bind("viewport", viewport)
      .Bind("cellTemplate", cellTemplate);
}

int ScrollViewRecycle::LevelCount() const {
  if (levelCount >= 0) return levelCount;
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->LevelMax() : 0;
}

int ScrollViewRecycle::Rows() const {
  // Rounds up to whole rows: 12 levels give (12 + 4) / 5 = 3, plus one placeholder row, so 4.
  return (LevelCount() + NUMBER_COL - 1) / NUMBER_COL + kPlaceholderRows;
}

// With 12 levels in 4 rows, entry 0 at the top left is level 10, entry 10 is level 0, and entry 15
// is placeholder -5.
int ScrollViewRecycle::LevelOfEntry(int entry) const {
  const int rowFromBottom = Rows() - 1 - entry / NUMBER_COL;
  return (rowFromBottom - kPlaceholderRows) * NUMBER_COL + entry % NUMBER_COL;
}

void ScrollViewRecycle::Init() {
  RecyclingList* grid = list.get();
  if (!grid) {
    grid = gameObject()->AddComponent<RecyclingList>();
    list = grid;
  }
  grid->scrollRect = scrollRect;
  if (ViewLevel* cell = cellTemplate.get()) {
    grid->cellTemplate = cell->gameObject();
    cell->gameObject()->SetActive(false);
  }
  RectTransform* view = viewport.get();
  const float w = view ? view->rect().width : 0;
  // Before layout the width can be 0; the earlier cell size is then kept.
  if (w > 0) sizeCell = {w / NUMBER_COL, w / NUMBER_COL};
  grid->cellSize = sizeCell;
  grid->columns = NUMBER_COL;
  // The list keeps this callback, so it holds a handle in case this component is destroyed first.
  Handle<ScrollViewRecycle> self = this;
  grid->onBindCell = [self](GameObject* cell, int entry) {
    if (ScrollViewRecycle* s = self.get()) s->BindCell(cell, entry);
  };
  // Cells are made only once the list is on screen (templates are initialised too).
  if (gameObject()->activeInHierarchy()) grid->SetCount(Rows() * NUMBER_COL);
}

void ScrollViewRecycle::BindCell(GameObject* cell, int entry) {
  if (auto* view = cell->GetComponent<ViewLevel>()) {
    // Set before Init, so the view already has the level count when it is filled.
    view->levelMax = LevelCount();
    view->Init(LevelOfEntry(entry));
  }
}

void ScrollViewRecycle::Show() {
  RecyclingList* grid = list.get();
  if (!grid) return;
  // The viewport has its final width once the frame is laid out.
  RectTransform* view = viewport.get();
  if (grid->count() != Rows() * NUMBER_COL ||
      (view && view->rect().width / NUMBER_COL != sizeCell.x))
    Init();
  grid->Refresh();
  MoveToLevel();
}

float ScrollViewRecycle::PositionForLevel(int unlocked, int levels) {
  // Tested first, so a short list goes to the top: with 25 levels even 0 unlocked gives 1. With
  // 100 levels, 71 gives 1, 50 gives 0.45 and 19 gives 0.
  if (unlocked > levels - 30) return 1;
  if (unlocked < 20) return 0;
  return levels > 0 ? static_cast<float>(unlocked - 5) / levels : 0;
}

void ScrollViewRecycle::MoveToLevel() {
  ResourceManager* resources = ResourceManager::instance();
  const int unlocked = resources ? resources->PlayerInfo().LevelUnLock() : 0;
  normalizedPosition = PositionForLevel(unlocked, LevelCount());
  if (scrollauto) scrollauto.Kill();
  if (ScrollRect* scroll = scrollRect.get()) {
    // Leftover scroll movement would carry the list away from the position set next.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(normalizedPosition);
  }
  if (RecyclingList* grid = list.get()) grid->Refresh();
}

// The inverse of LevelOfEntry: with 12 levels, level 7 is shifted to 12, which gives entry (3 - 2)
// * 5 + 2 = 7.
ViewLevel* ScrollViewRecycle::CellForLevel(int level) const {
  const RecyclingList* grid = list.get();
  if (!grid) return nullptr;
  const int shifted = level + kPlaceholderRows * NUMBER_COL;  // 0 for the first placeholder
  if (shifted < 0) return nullptr;
  const int entry = (Rows() - 1 - shifted / NUMBER_COL) * NUMBER_COL + shifted % NUMBER_COL;
  GameObject* cell = grid->CellFor(entry);
  return cell ? cell->GetComponent<ViewLevel>() : nullptr;
}

void ScrollViewRecycle::OnDestroy() {
  if (scrollauto) scrollauto.Kill();
}

}  // namespace rb
