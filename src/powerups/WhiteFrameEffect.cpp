/*
 * Fades out and enlarges a frame sprite with two parallel real-time tweens, whose handles let a
 * new start or a disable stop both.
 */
#include "powerups/WhiteFrameEffect.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace rb {

void WhiteFrameEffect::OnDisable() {
  fade_.Kill();
  grow_.Kill();
}

void WhiteFrameEffect::Show(std::function<void()> onCompleted) {
  transform().SetLocalScale({1, 1, 1});
  gameObject()->SetActive(true);
  if (onCompleted) onCompleted();
}

void WhiteFrameEffect::PlayEffect(float delayTime, float duration,
                                  std::function<void()> onCompleted) {
  SpriteRenderer* f = frame.get();
  if (!f) return;
  // Stopped before the alpha is reset, or an older fade would go on writing over the new one.
  fade_.Kill();
  grow_.Kill();
  f->color.a = 1;
  Handle<SpriteRenderer> target = f;
  fade_ = Tweens::Fade(
              f, [target] { return target ? target->color.a : 0.f; },
              [target](float a) {
                if (SpriteRenderer* r = target.get()) r->color.a = a;
              },
              0, duration)
              .SetDelay(delayTime)
              .SetRealTime()
              .OnComplete(std::move(onCompleted));
  // The growth starts from the scale it finds; only Show sets that back to 1. Completion is
  // reported by the fade alone, which has the same delay and duration.
  grow_ = Tweens::Scale(transform(), kGrownScale, duration).SetDelay(delayTime).SetRealTime();
}

}  // namespace rb
