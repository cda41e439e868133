// The loader's particle effects: spawned from the pool, played, tracked and given back.
#include <cmath>

#include "board/GameLoader.h"
#include "platform/Random.h"
#include "platform/render/ParticleSystem.h"

namespace rb {

// The pool can also return null, so only a copy that really spawned is played and tracked. The
// list entry is what lets DespawnAllEffectExplosion find the copy later.
void GameLoader::SpawnEffectExplosion(ParticleSystem* effect, Vector3 position) {
  if (isBlockSpawn || !effect) return;
  ParticleSystem* spawned = PoolExtensions::Spawn(effect, BlockContainer(), position);
  if (!spawned) return;
  spawned->Play();
  effectExplosions.push_back(spawned);
}

void GameLoader::SpawnEffectExplosions(ParticleSystem* effect, Vector3 position, int number,
                                       float radius, float delta) {
  if (isBlockSpawn || !effect) return;
  StartCoroutine(SpawnEffectsRoutine(effect, position, number, radius, delta));
}

// The template is taken as a handle and resolved again on each round, because it may be destroyed
// while the coroutine waits. The two flags are checked again for the same reason.
Routine GameLoader::SpawnEffectsRoutine(Handle<ParticleSystem> effect, Vector3 position, int number,
                                        float radius, float delta) {
  for (int i = 0; i < number; ++i) {
    if (isDestroy || isBlockSpawn) co_return;
    ParticleSystem* templateEffect = effect.get();
    if (!templateEffect) co_return;
    const float angle = Random::Range(0.f, 2 * Mathf::PI);
    // The square root spreads the points evenly over the disc. A draw of 0.25 gives half the
    // radius, and that inner circle holds a quarter of the area.
    const float r = radius * std::sqrt(Random::Range(0.f, 1.f));
    SpawnEffectExplosion(templateEffect,
                         position + Vector3{r * std::cos(angle), r * std::sin(angle), 0});
    co_await WaitForSeconds{delta};
  }
}

void GameLoader::DeSpawnEffectExplosion(ParticleSystem* effect) {
  if (!effect) return;
  for (auto it = effectExplosions.begin(); it != effectExplosions.end(); ++it) {
    if (it->get() == effect) {
      effectExplosions.erase(it);
      // The erase invalidates the iterator, so the loop must end here. An effect that is not in
      // the list is still stopped and recycled below.
      break;
    }
  }
  effect->Stop();
  effect->Clear();
  PoolExtensions::Recycle(effect);
}

void GameLoader::DespawnAllEffectExplosion() {
  while (!effectExplosions.empty()) {
    // The handle is copied before the pop removes it. One whose effect is already gone is simply
    // dropped.
    Handle<ParticleSystem> last = effectExplosions.back();
    effectExplosions.pop_back();
    if (ParticleSystem* effect = last.get()) {
      effect->Stop();
      effect->Clear();
      PoolExtensions::Recycle(effect);
    }
  }
}

}  // namespace rb
