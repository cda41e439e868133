// The effects hub of the game system: the bomb and win bursts, the knock-out explosion of area
// breakers, the lose warning and the laser beams; it also holds the score texts and the laser
// line flash. Bursts come from pools and go back 1 s of real time after they start.
#pragma once

#include "game/RulesLinks.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class BlockTarget;
class Laser;
class LaserEffect;
class ParticleSystem;
class ScoreEffect;

class GameEffect : public Component, public IRulesEffects {
  REBOUND_COMPONENT(GameEffect)

 public:
  static constexpr float kBurstSeconds = 1;  // real time
  static constexpr int kBombPool = 2;
  static constexpr int kBrick9Pool = 1;
  // Where the bomb bursts: the middle of the board, world units.
  inline static const Vector3 kBombPosition{0, 0.5f, 0};

  // Scene references; the two burst templates come from the effect templates when unset.
  Handle<ParticleSystem> bombEffect;
  Handle<rb::ScoreEffect> scoreEffect;
  Handle<rb::LaserEffect> lazerEffect;
  Handle<GameObject> warning;
  Handle<ParticleSystem> winEffect;
  Handle<Laser> laserEffect;
  Handle<ParticleSystem> brick9Effect;

  ParticleSystem* BombEffect() const;
  rb::ScoreEffect* ScoreEffect() const;
  rb::LaserEffect* LazerEffect() const;

  void Preload() override;
  // The bomb powerup's burst over the board.
  void PlayBombEffect();
  void PlayWinEffect() override;
  void PlayBrick9Effect(Vector3 position) override;
  void PlayWarningEffect(bool status) override;
  // The beams of `brick`. The rules play the laser sound of each beam themselves.
  void PlayLaserEffect(LaserDirection direction, BlockTarget* brick) override;
  // All four beams of a laser-marked or laser brick, with the laser sound.
  void PlayLaserEffect(BlockTarget* brick, bool isBooster);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A burst from the pool of `templateEffect` at `position`, back 1 s of real time later.
  void PlayBurst(ParticleSystem* templateEffect, Vector3 position);
};

}  // namespace rb
