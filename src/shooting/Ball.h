// One ball of the player's volley. It flies in straight legs: one circle cast finds what lies
// ahead, the flight pass carries it there, and the tag of what it reached picks the next leg.
#pragma once

#include <cstdint>
#include <vector>

#include "core/IPoolable.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics2D.h"
#include "platform/Transform.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class Gun;
class SpriteRenderer;

enum class BallState { Idle = 0, Moving = 1, Revoking = 2 };

// Collider tags the ball tells apart; every other collider it can reach is a plain wall.
struct BallTags {
  static constexpr const char* Block = "Block";
  static constexpr const char* BallPlus = "BallPlus";
  static constexpr const char* Laser = "Laser";
  static constexpr const char* Shield = "Shield";
  static constexpr const char* WallBottom = "Wall Bottom";
};

class Ball : public Component, public IPoolable, private Transform::Mover {
  REBOUND_COMPONENT(Ball)

 public:
  // Length of every leg's cast; the field is closed, so a cast this long always hits.
  static constexpr float kCastLength = 20.f;
  // Radius of the casts of legs that do not leave a laser brick.
  static constexpr float kLegCastRadius = 0.2f;
  static constexpr float kLandingGlide = 0.5f;  // game seconds to glide to the gun
  static constexpr float kRevokeGlide = 0.4f;   // game seconds of a recalled ball's way back
  // The sine of the smallest angle below the horizontal a bounce leaves at (1 degree): a
  // flatter path between the side walls would take minutes to come down, or never would.
  static constexpr float kMinBounceSine = 0.0174524f;

  float moveSpeed = 25;  // world units per game second
  int damage = 1;        // not read: a hit's damage is the brick's
  float radius = 0.5f;
  Handle<SpriteRenderer> icon;
  uint32_t layerMaskCollision = 0;
  uint32_t layerNormal = 0;   // not read
  uint32_t layerSpecial = 0;  // not read
  Handle<Gun> controllor;
  RaycastHit2D m_raycastHit;  // the hit that ends the current leg
  RaycastHit2D laserHit;      // working slot for a leg that leaves a laser brick
  Vector2 directMove;         // not normalised
  TweenHandle tweener;        // a recalled ball's way back (legs and glides fly in BallFlight)
  BallState m_ballState = BallState::Idle;

  float Radius() const { return radius; }
  BallState State() const { return m_ballState; }
  // The collider that ends the current leg, or null once it is gone.
  Collider2D* HitCollider() const { return hitCollider_.get(); }

  // Set-up by the gun; each returns the ball so calls chain.
  Ball* SetGun(Gun* gun);
  Ball* SetSpeed(float speed);
  Ball* SetIcon(const std::string& sprite);
  Ball* SetSize(Vector3 scale);

  // Starts a leg along `directFly`; `defaultShot` marks the first leg of a volley, fired from
  // the gun, whose cast starts where the ball stands.
  void MoveInDirection(Vector2 directFly, bool defaultShot = false);
  // The end of a leg (BallFlight calls it): what was reached picks the next leg.
  void OnDoMoveComplete();
  // A bounced direction, turned down to the smallest bounce angle when it is flatter than that
  // (its length kept); the guide line bends its bounces the same way.
  static Vector2 SteepenBounce(Vector2 direction);
  void SolveCollisionBlock();
  void FinishFly();
  // Called back by a recall: after `delayTime` real seconds the ball returns to the gun without
  // being counted as landed. Only a moving ball answers.
  void RevokeBallTemp(float delayTime = 0);
  virtual void Initialize() {}

  void OnSpawnCallback() override {}
  void OnRecycleCallback() override;

  // Legs started and casts made by every ball since the counters were last cleared.
  static uint64_t LegCount() { return legCount_; }
  static uint64_t CastCount() { return castCount_; }
  static void ResetCounters() { legCount_ = castCount_ = 0; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // What a collider is to a ball, read from its tag; every other collider is a plain wall.
  enum class Reached : uint8_t;
  static Reached KindOf(const Collider2D* collider);
  // MoveInDirection once it is known whether the leg passes through the laser just reached.
  void StartLeg(Vector2 directFly, bool defaultShot, bool throughLaser);
  // SolveCollisionBlock for what was reached, read once at the end of the leg.
  void SolveCollision(Reached kind);
  // Starts the next leg from the hit just reached, reflected.
  void ContinueReflected();
  void StopTween();

  Handle<Collider2D> hitCollider_;  // m_raycastHit.collider, safe to read after it is gone
  // The lasers passed since the ball last changed direction.
  std::vector<Handle<Collider2D>> passedLasers_;
  TweenHandle revokeDelay_;
  friend class BallFlight;
  int legIndex_ = -1;  // this ball's entry in BallFlight while it flies
  // Where its leg has carried the ball: the flight moves it without writing its transform.
  Vector3 MovedLocalPosition() const override;
  void Released() const override;
  // The glide to the gun after landing is over.
  void OnGlideEnd();

  static inline uint64_t legCount_ = 0;
  static inline uint64_t castCount_ = 0;
};

}  // namespace rb
