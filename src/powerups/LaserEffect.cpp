// Two laser line sprites from their pools, faded in and put back.
#include "powerups/LaserEffect.h"

#include "core/PoolExtensions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace rb {

void LaserEffect::Preload() {
  PoolExtensions::RegisterPool(horizontal.get(), kPoolSize);
  PoolExtensions::RegisterPool(vertical.get(), kPoolSize);
}

// The horizontal line takes only y from the point and stays centred on x = 0; the vertical one
// takes only x and stays at kVerticalY. They cross at the point.
void LaserEffect::PlayEffect(Vector3 position) {
  Flash(horizontal.get(), {0, position.y, 0}, kHorizontalScale);
  Flash(vertical.get(), {position.x, kVerticalY, 0}, kVerticalScale);
}

void LaserEffect::Flash(SpriteRenderer* templateLine, Vector3 at, Vector3 scale) {
  if (!templateLine) return;
  SpriteRenderer* line = PoolExtensions::Spawn(templateLine, gameObject(), at, scale, 0);
  if (!line) return;
  // A reused line may still be opaque from its last flash, so the fade has to start from zero.
  line->color.a = 0;
  Handle<SpriteRenderer> target = line;
  Tweens::Fade(
      line, [target] { return target ? target->color.a : 0.f; },
      [target](float a) {
        if (SpriteRenderer* r = target.get()) r->color.a = a;
      },
      1, kFadeSeconds)
      .SetRealTime()
      .OnComplete([target] {
        // The hold starts when the fade is done: 0.05 s + 0.05 s gives 0.1 s in all.
        Tweens::DelayedCall(kHoldSeconds, [target] {
          if (SpriteRenderer* r = target.get()) PoolExtensions::Recycle(r);
        });
      });
}

}  // namespace rb
