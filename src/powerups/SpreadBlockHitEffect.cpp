// The growing, fading copy of a hit brick's picture.
#include "powerups/SpreadBlockHitEffect.h"

#include "core/PoolExtensions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace rb {

void SpreadBlockHitEffect::OnDisable() {
  fade_.Kill();
  scale_.Kill();
}

void SpreadBlockHitEffect::Reload() {
  if (SpriteRenderer* s = sprite.get()) s->color.a = fadeStartValue;
  transform().SetLocalScale({scaleStartValue, scaleStartValue, 1});
  transform().SetLocalEulerZ(0);
}

void SpreadBlockHitEffect::StartSpread(const std::string& picture) {
  SpriteRenderer* s = sprite.get();
  if (s && !picture.empty()) s->sprite = picture;
  fade_.Kill();
  scale_.Kill();
  Reload();
  if (s) {
    Handle<SpriteRenderer> target = s;
    fade_ = Tweens::Fade(
                s, [target] { return target ? target->color.a : 0.f; },
                [target](float a) {
                  if (SpriteRenderer* r = target.get()) r->color.a = a;
                },
                fadeEndValue, fadeDuration)
                .SetEase(fadeEase);
  }
  Handle<SpreadBlockHitEffect> self = this;
  scale_ = Tweens::Scale(transform(), scaleEndValue, scaleDuration)
               .SetEase(scaleEase)
               .OnComplete([self] {
                 SpreadBlockHitEffect* spread = self.get();
                 if (spread && spread->isAutoDisable) PoolExtensions::Recycle(spread);
               });
}

}  // namespace rb
