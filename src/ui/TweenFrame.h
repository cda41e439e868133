// The frame whose show, hide, pause and resume play animation sets. All popups and most screens
// are tween frames.
#pragma once

#include "ui/Frame.h"
#include "ui/TweenAnimation.h"

namespace rb {

class TweenFrame : public Frame {
  REBOUND_COMPONENT(TweenFrame)

 public:
  Handle<TweenAnimation> showAnimation;
  Handle<TweenAnimation> hideAnimation;
  Handle<TweenAnimation> pauseAnimation;
  Handle<TweenAnimation> resumeAnimation;

  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  void OnHide(Callback onCompleted, bool instant) override;
  void OnPause(Callback onCompleted, bool instant) override;
  void OnResume(Callback onCompleted, bool instant) override;
  virtual TweenFrame* SetAnimShow(bool) { return this; }
  virtual TweenFrame* SetAnimHide(bool) { return this; }
};

}  // namespace rb
