// Break particles from the pool, given back on a game-time countdown.
#include "powerups/BreakBlockEffect.h"

#include "core/PoolExtensions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace rb {

void BreakBlockEffect::PreloadIngame() {
  PoolExtensions::RegisterPool(effect.get(), numberPreload);
}

void BreakBlockEffect::PlayEffect(GameObject* container, Vector3 position) {
  ParticleSystem* templateEffect = effect.get();
  if (!templateEffect) return;
  // effectClone tracks a single clone, so the previous one goes back before it is overwritten;
  // otherwise nothing here could return it.
  ReturnEffect();
  const Vector3 world = container ? container->transform().TransformPoint(position) : position;
  ParticleSystem* clone = PoolExtensions::Spawn(templateEffect, container, world);
  if (!clone) return;
  clone->Play();
  effectClone = clone;
  if (coundownable) StartAutoDestroy();
}

void BreakBlockEffect::StartAutoDestroy() {
  timer.Kill();
  // The countdown can outlast this component, so it holds a handle and does nothing once the
  // component is gone.
  Handle<BreakBlockEffect> self = this;
  timer = Tweens::DelayedCall(
      timeLife,
      [self] {
        if (BreakBlockEffect* e = self.get()) e->ReturnEffect();
      },
      false);
}

void BreakBlockEffect::ReturnEffect() {
  timer.Kill();
  ParticleSystem* clone = effectClone.get();
  // Cleared before the checks, so a repeated call finds nothing to return.
  effectClone = {};
  // The clone may already have gone back to the pool some other way; this keeps it from being
  // recycled twice.
  if (!clone || !PoolManager::Instance()->HasSpawned(clone->gameObject())) return;
  clone->Stop(true, true);
  PoolExtensions::Recycle(clone);
}

}  // namespace rb
