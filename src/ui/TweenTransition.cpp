/*
 * Drives one value from 0 to 1 with a tween and lets each kind's Apply turn it into alpha, scale
 * or position. The tween is registered under the component itself, which is how Stop finds it.
 */
#include "ui/TweenTransition.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace rb {

void TweenTransition::Play(std::function<void()> onComplete) {
  Stop();
  Apply(0);
  Handle<TweenTransition> self = this;
  // Shared by the getter and the setter, so the tween reads back what it last wrote.
  auto progress = std::make_shared<float>(0.f);
  Tweens::To([progress] { return *progress; },
             [self, progress](float v) {
               *progress = v;
               if (TweenTransition* t = self.get()) t->Apply(v);
             },
             1.f, duration)
      .SetDelay(delay)
      .SetEase(ease)
      .SetRealTime()
      .SetTarget(this)
      .OnComplete(std::move(onComplete));
}

void TweenTransition::Stop() {
  Tweens::Kill(this);
}

void TweenTransition::ResetState() {
  Stop();
  Apply(0);
}

void FadeTransition::Apply(float t) {
  // Read once, before the first write; later the element holds this code's own output.
  if (!hasRest) {
    hasRest = true;
    if (auto* group = GetComponent<CanvasGroup>()) {
      restAlpha = group->alpha;
    } else if (auto* g = GetComponent<Graphic>()) {
      restAlpha = g->color.a;
    }
  }
  float a = (from + (to - from) * t) * restAlpha;
  if (auto* group = GetComponent<CanvasGroup>()) {
    group->alpha = a;
  } else if (auto* g = GetComponent<Graphic>()) {
    g->color.a = a;
  }
}

void ScaleTransition::Apply(float t) {
  float s = from + (to - from) * t;
  transform().SetLocalScale({s, s, 1});
}

void MoveTransition::Apply(float t) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  if (!hasRest) {
    hasRest = true;
    rest = rt->anchoredPosition;
  }
  // With rest y 50 and from y -200, t 0 gives -150; with to y 0, t 1 gives 50.
  rt->anchoredPosition = rest + from + (to - from) * t;
}

}  // namespace rb
