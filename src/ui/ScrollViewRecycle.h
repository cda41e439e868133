// The level list's five-column grid over every level of the level data, level 1 at the bottom
// and the levels rising upwards, with a row of placeholders below level 1. Only the rows in view
// (and one beyond each edge) have cell objects: the engine's recycling list gives the cells that
// scroll out the levels that scroll in.
#pragma once

#include "platform/tween/TweenHandle.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/NodeBinder.h"
#include "ui/ViewLevel.h"

namespace rb {

class ScrollViewRecycle : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ScrollViewRecycle)

 public:
  static constexpr int NUMBER_COL = 5;
  static constexpr int kPlaceholderRows = 1;  // below level 1

  Handle<RectTransform> content;
  Handle<ScrollRect> scrollRect;
  Handle<RectTransform> viewport;
  Handle<RecyclingList> list;
  Handle<ViewLevel> cellTemplate;  // inactive; the list copies it
  Vector2 sizeCell;
  float normalizedPosition = 0;  // where MoveToLevel put the list (0 bottom, 1 top)
  TweenHandle scrollauto;
  int levelCount = -1;  // -1: the player data's level count

  // Sizes the cells to a fifth of the viewport's width and the content to every level.
  void Init();
  // Shows every cell again (progress may have changed), then scrolls to the newest level.
  void Show();
  // 0 (bottom) while the newest unlocked level is below 20, 1 (top) within 30 of the last,
  // else (unlocked - 5) / levels.
  void MoveToLevel();
  static float PositionForLevel(int unlocked, int levels);

  // The level a grid entry shows (entries count from the top row, left to right).
  int LevelOfEntry(int entry) const;
  // The cell showing `level`, or null when it is out of view.
  ViewLevel* CellForLevel(int level) const;
  int Rows() const;
  int LevelCount() const;

  void BindFields(NodeBinder& b) override;

 protected:
  void OnDestroy() override;

 private:
  void BindCell(GameObject* cell, int entry);
};

}  // namespace rb
