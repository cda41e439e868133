// Per-element transitions that frames and widgets play when shown and hidden: each animates one
// property of the element it sits on from a start value to an end value, after a delay, in real
// time (popups open while play is paused). Kinds: fade (the canvas group's alpha, else the
// graphic's), scale (uniform) and move (the anchored position, offset from where the layout put
// it).
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Ease.h"

namespace rb {

class TweenTransition : public Component {
 public:
  float delay = 0;
  float duration = 0.25f;
  Ease ease = Ease::OutQuad;

  float TotalTime() const { return delay + duration; }
  // Starts from the start value; `onComplete` runs when it ends (never when stopped).
  void Play(std::function<void()> onComplete);
  // Stops where it is.
  void Stop();
  // Stops and puts the element in the start state.
  void ResetState();

 protected:
  // 0 = start value, 1 = end value.
  virtual void Apply(float t) = 0;
  void OnDestroy() override { Stop(); }
};

// Alpha as a share of the element's resting alpha (a dim of alpha 0.7 fades 0 to 0.7).
class FadeTransition final : public TweenTransition {
  REBOUND_COMPONENT(FadeTransition)
 public:
  float from = 0, to = 1;
  float restAlpha = 1;  // the element's alpha before the first step
  bool hasRest = false;

 protected:
  void Apply(float t) override;
};

class ScaleTransition final : public TweenTransition {
  REBOUND_COMPONENT(ScaleTransition)
 public:
  float from = 0.8f, to = 1;

 protected:
  void Apply(float t) override;
};

class MoveTransition final : public TweenTransition {
  REBOUND_COMPONENT(MoveTransition)
 public:
  Vector2 from{0, -200}, to{0, 0};  // offsets from the resting anchored position
  Vector2 rest;                     // the anchored position before the first step
  bool hasRest = false;

 protected:
  void Apply(float t) override;
};

}  // namespace rb
