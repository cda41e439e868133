// A brick's hit spread, break particles and white flash.
#include "powerups/BlockHitEffect.h"

#include "board/BlockTarget.h"
#include "core/PoolExtensions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "powerups/BreakBlockEffect.h"
#include "powerups/SpreadBlockHitEffect.h"

namespace rb {

// The fade is cut short here, so the frame is made transparent and switched off by hand; a brick
// that is enabled again then starts without a half-finished flash.
void BlockHitEffect::OnDisable() {
  white_.Kill();
  if (SpriteRenderer* frame = whiteFrame.get()) {
    frame->color.a = 0;
    frame->SetEnabled(false);
  }
}

GameObject* BlockHitEffect::Container() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject() : nullptr;
}

const BlockTarget* BlockHitEffect::Brick() {
  // Still the first live brick here: components are only added after the others, and a
  // destroyed one never comes back.
  if (const BlockTarget* brick = brick_.get(); brick && !brick->IsDestroyed()) return brick;
  // Reached on the first call and again once the remembered brick is gone. The result may be null,
  // which StartBreakEffect tests for.
  brick_ = GetComponent<BlockTarget>();
  return brick_.get();
}

void BlockHitEffect::PreloadIngame() {
  PoolExtensions::RegisterPool(spreadHitEffect.get(), numberPreload);
  if (BreakBlockEffect* particles = breakEffect.get()) particles->PreloadIngame();
}

void BlockHitEffect::StartEffect(const std::string& sprite, Vector3 position) {
  SpreadBlockHitEffect* templateSpread = spreadHitEffect.get();
  if (!templateSpread) return;
  GameObject* container = Container();
  // The pool is given a world position, so the local one is converted through the container;
  // without a container `position` is used as it is.
  const Vector3 world = container ? container->transform().TransformPoint(position) : position;
  if (SpreadBlockHitEffect* spread = PoolExtensions::Spawn(templateSpread, container, world))
    spread->StartSpread(sprite);
}

void BlockHitEffect::PlayWhiteEffect() {
  SpriteRenderer* frame = whiteFrame.get();
  if (!frame) return;
  // The old flash is completed before the frame is set up: its completion switches the frame off,
  // which would hide the new flash if it came after SetEnabled(true).
  white_.Kill(true);
  frame->color.a = 0;
  frame->SetEnabled(true);
  Handle<SpriteRenderer> target = frame;
  // Two yoyo loops make one flash: alpha climbs 0 to 1 in 0.2 s, falls back in another 0.2 s, and
  // the frame is switched off after 0.4 s. The callbacks hold a handle, not the raw pointer, so a
  // renderer destroyed meanwhile is skipped.
  white_ = Tweens::Fade(
               frame, [target] { return target ? target->color.a : 0.f; },
               [target](float a) {
                 if (SpriteRenderer* r = target.get()) r->color.a = a;
               },
               1, kWhiteSeconds)
               .SetEase(Ease::OutQuad)
               .SetLoops(2, LoopType::Yoyo)
               .OnComplete([target] {
                 if (SpriteRenderer* r = target.get()) r->SetEnabled(false);
               });
}

void BlockHitEffect::StartBreakEffect(Vector3 position) {
  BreakBlockEffect* particles = breakEffect.get();
  if (!particles) return;
  // Must come first, since it puts the new particles into effectClone, which is read below to give
  // them the picture.
  particles->PlayEffect(Container(), position);
  // The chips are small pieces of the brick's own picture.
  ParticleSystem* clone = particles->effectClone.get();
  const BlockTarget* brick = Brick();
  if (clone && brick && !brick->IconSprite().empty()) clone->sprite = brick->IconSprite();
}

}  // namespace rb
