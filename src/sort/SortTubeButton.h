// The tap area of one tube on the sort panel, laid over the tube on the board: a button that
// acts when the finger goes down (a tube answers at once, as the board's own taps do), named
// "tube<index>" so scripts and reports find it.
#pragma once

#include "ui/ButtonBase.h"

namespace rb {

class SortTubeButton final : public ButtonBase {
  REBOUND_COMPONENT(SortTubeButton)

 public:
  SortTubeButton() { clickScale = 1; }  // the area is invisible: it never shrinks

  void OnPointerDown(PointerEventData& eventData) override {
    ButtonBase::OnPointerDown(eventData);
    Click();
  }
  void OnPointerClick(PointerEventData&) override {}
};

}  // namespace rb
