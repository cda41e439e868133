// The list of the sort mode's 500 levels, five to a row, on the engine's recycling list: it
// opens scrolled to the row of the level being played.
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

class SortLevelPopup final : public TweenFrame {
  REBOUND_COMPONENT(SortLevelPopup)

 public:
  static constexpr int kRows = 100;        // five levels a row
  static constexpr float kRowMargin = 80;  // the list area's width beyond its five columns

  Handle<ButtonBase> btnClose;  // closes the popup (its layout's close action)
  Handle<ScrollRect> scroller;
  Handle<GameObject> item;  // the row template (a SortGroupLevelItem), inactive
  Handle<RectTransform> container;
  Handle<RecyclingList> list;  // made on the scroller when the popup is set up

  // Scrolls to the row of the controller's level and fills the rows in view again.
  void LoadData();
  // The side of one level (and the height of a row).
  float RowSize() const;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
};

}  // namespace rb
