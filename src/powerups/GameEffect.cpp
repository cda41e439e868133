// The effects hub: pooled bursts, the win effect, the warning and the beams.
#include "powerups/GameEffect.h"

#include "board/BlockTarget.h"
#include "board/TemplateCached.h"
#include "core/PoolExtensions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "powerups/EffectTemplates.h"
#include "powerups/Laser.h"
#include "powerups/LaserEffect.h"
#include "powerups/ScoreEffect.h"

namespace rb {
namespace {

// Null when the installed registry is of another type or absent; the burst then has no template
// and PlayBurst does nothing.
ParticleSystem* RegistryTemplate(const char* name) {
  auto* registry = dynamic_cast<EffectTemplates*>(TemplateCached::Instance()->Effects.get());
  return registry ? registry->Particles(name) : nullptr;
}

}  // namespace

// The first hub to wake takes the link; a later one leaves it as it is.
void GameEffect::Awake() {
  if (!RulesLinks::effects) RulesLinks::effects.Fill(this, this);
}

void GameEffect::OnDestroy() {
  RulesLinks::effects.Clear(this);
}

ParticleSystem* GameEffect::BombEffect() const {
  return bombEffect.get();
}
rb::ScoreEffect* GameEffect::ScoreEffect() const {
  return scoreEffect.get();
}
rb::LaserEffect* GameEffect::LazerEffect() const {
  return lazerEffect.get();
}

// Templates set in the scene win, and the registry fills just the empty ones. This has to run
// before the first burst, because PlayBurst silently skips a null template.
void GameEffect::Preload() {
  if (!bombEffect) bombEffect = RegistryTemplate(EffectTemplates::kBombEffect);
  if (!brick9Effect) brick9Effect = RegistryTemplate(EffectTemplates::kBrick9Effect);
  PoolExtensions::RegisterPool(bombEffect.get(), kBombPool);
  if (rb::ScoreEffect* score = scoreEffect.get()) score->Preload();
  if (rb::LaserEffect* lines = lazerEffect.get()) lines->Preload();
  PoolExtensions::RegisterPool(brick9Effect.get(), kBrick9Pool);
}

void GameEffect::PlayBurst(ParticleSystem* templateEffect, Vector3 position) {
  if (!templateEffect) return;
  ParticleSystem* burst = PoolExtensions::Spawn(templateEffect, gameObject(), position);
  if (!burst) return;
  burst->Play();
  // A handle, not the raw pointer, goes into the delayed call: the burst may be destroyed before
  // the second is over, and the call then does nothing.
  Handle<ParticleSystem> played = burst;
  Tweens::DelayedCall(kBurstSeconds, [played] {
    if (ParticleSystem* p = played.get()) {
      // Stopped before it goes back, so the pool does not hold a burst that is still playing.
      p->Stop(true, true);
      PoolExtensions::Recycle(p);
    }
  });
}

void GameEffect::PlayBombEffect() {
  PlayBurst(bombEffect.get(), kBombPosition);
}

void GameEffect::PlayBrick9Effect(Vector3 position) {
  PlayBurst(brick9Effect.get(), position);
}

// Unlike the bursts this is one scene object, not a pooled copy: it is switched on, played and
// hidden again after kBurstSeconds.
void GameEffect::PlayWinEffect() {
  ParticleSystem* win = winEffect.get();
  if (!win) return;
  win->gameObject()->SetActive(true);
  win->Play(true);
  Handle<ParticleSystem> shown = win;
  Tweens::DelayedCall(kBurstSeconds, [shown] {
    if (ParticleSystem* w = shown.get()) w->gameObject()->SetActive(false);
  });
}

void GameEffect::PlayWarningEffect(bool status) {
  if (GameObject* w = warning.get()) w->SetActive(status);
}

// Without a brick there is no beam, since the brick gives both the position and the key under
// which Laser remembers its beams.
void GameEffect::PlayLaserEffect(LaserDirection direction, BlockTarget* brick) {
  if (Laser* beams = laserEffect.get(); beams && brick)
    beams->Active(direction, brick->transform().position(), brick);
}

// Plays the sound itself because the overload it calls is silent; the booster flag changes
// nothing.
void GameEffect::PlayLaserEffect(BlockTarget* brick, bool /*isBooster*/) {
  PlayLaserEffect(LaserDirection::VerticalAndHorzirontal, brick);
  RulesLinks::Play(RulesSounds::Laser);
}

}  // namespace rb
