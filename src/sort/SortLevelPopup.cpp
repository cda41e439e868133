/*
 * Builds the level list once at set-up, then sizes, scrolls and refills it each time the popup
 * shows. OnInitialize adds the recycling list and its bind callback, which turns a row index into
 * that row's first level. LoadData works on that list and does nothing without it.
 */
#include "sort/SortLevelPopup.h"

#include <algorithm>

#include "sort/SortController.h"
#include "sort/SortGroupLevelItem.h"

namespace rb {

void SortLevelPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnClose", btnClose)
      .Bind("scroller", scroller)
      .Bind("item", item)
      .Bind("container", container);
}

void SortLevelPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  ScrollRect* scroll = scroller.get();
  GameObject* row = item.get();
  // Testing the list handle keeps a second set-up from adding another RecyclingList to the
  // scroller.
  if (!scroll || !row || list) return;  // without its list view the popup shows nothing
  row->SetActive(false);
  RecyclingList* rows = scroll->gameObject()->AddComponent<RecyclingList>();
  rows->scrollRect = scroll;
  rows->cellTemplate = row;
  rows->columns = 1;
  rows->onBindCell = [](GameObject* cell, int index) {
    // Row 3 starts at level 15 and so covers levels 15 to 19.
    if (auto* group = cell->GetComponent<SortGroupLevelItem>())
      group->SetData(index * SortGroupLevelItem::kLevelsPerRow);
  };
  list = rows;
}

float SortLevelPopup::RowSize() const {
  const RectTransform* area = container.get();
  const float width = area ? area->rect().width : 0;
  // A container 1080 wide gives (1080 - 80) / 5 = 200. Without a container the width is 0 and the
  // result would be negative, so the floor of 1 keeps the cell size positive.
  return std::max(1.f, (width - kRowMargin) / SortGroupLevelItem::kLevelsPerRow);
}

void SortLevelPopup::OnShow(Callback onCompleted, bool instant) {
  TweenFrame::OnShow(std::move(onCompleted), instant);
  LoadData();
}

void SortLevelPopup::LoadData() {
  RecyclingList* rows = list.get();
  if (!rows) return;
  const float size = RowSize();
  rows->cellSize = {size * SortGroupLevelItem::kLevelsPerRow, size};
  rows->padding.left = rows->padding.right = kRowMargin / 2;
  rows->SetCount(kRows);
  const SortController* c = SortController::Instance();
  rows->ScrollTo(c ? c->CurrentLevel() / SortGroupLevelItem::kLevelsPerRow : 0);  // its row
  rows->Refresh();
}

}  // namespace rb
