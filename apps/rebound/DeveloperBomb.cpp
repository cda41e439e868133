/*
 * Applies the bomb to the current rules, settles the win, then plays the effects.
 */
#include "DeveloperBomb.h"

#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/RulesLinks.h"
#include "platform/World.h"
#include "powerups/CameraShakeManager.h"
#include "powerups/GameEffect.h"

namespace rb::app {

void UseDeveloperBomb() {
  GameController* rules = GameController::Current();
  if (!rules) return;
  rules->UsePowerupBomb();
  // Asked after the hit, so a board just cleared wins at once.
  if (rules->AllBrickBreak())
    if (rb::GamesSystem* system = rules->GamesSystem()) system->Win();
  RulesLinks::Play(AudioClipDefine::PowerUp);
  // Without a shake manager the sound and burst still play.
  if (CameraShakeManager::Initialized())
    CameraShakeManager::Instance()->ShakeCamera(CameraShakeType::Strong);
  if (GameEffect* effects = World::FindObjectOfType<GameEffect>()) effects->PlayBombEffect();
}

}  // namespace rb::app
