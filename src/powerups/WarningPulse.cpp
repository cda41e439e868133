/*
 * Swings a glow sprite's alpha without end from enable to disable, keeping the tween's handle
 * because an endless tween has to be killed.
 */
#include "powerups/WarningPulse.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace rb {

void WarningPulse::OnEnable() {
  SpriteRenderer* g = glow.get();
  if (!g) return;
  g->color.a = low;
  Handle<SpriteRenderer> target = g;
  // Each loop is one direction only, hence half the period: 0.9 gives 0.45 s up and 0.45 s down.
  pulse_ = Tweens::Fade(
               g, [target] { return target ? target->color.a : 0.f; },
               [target](float a) {
                 if (SpriteRenderer* r = target.get()) r->color.a = a;
               },
               high, period / 2)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo)
               .SetRealTime();
}

void WarningPulse::OnDisable() {
  pulse_.Kill();
}

}  // namespace rb
