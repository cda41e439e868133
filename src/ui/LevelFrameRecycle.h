// The level tab: the recycling grid of every level, opened at the newest unlocked one.
#pragma once

#include "ui/ScrollViewRecycle.h"
#include "ui/TweenFrame.h"

namespace rb {

class LevelFrameRecycle : public TweenFrame {
  REBOUND_COMPONENT(LevelFrameRecycle)

 public:
  Handle<ScrollViewRecycle> scrollRecycle;

  void BindFields(NodeBinder& b) override {
    TweenFrame::BindFields(b);
    b.Bind("scrollRecycle", scrollRecycle);
  }
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  Frame* OnBack() override;
};

}  // namespace rb
