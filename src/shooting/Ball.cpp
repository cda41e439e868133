#include "shooting/Ball.h"

#include <cmath>
#include <string_view>

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/Logs.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/RulesLinks.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shooting/BallFlight.h"
#include "shooting/Gun.h"
#include "shooting/ShootingLinks.h"

namespace rb {
namespace {

// The brick that answers for a collider, if any.
BlockTarget* BrickOf(const Collider2D* collider) {
  return collider ? dynamic_cast<BlockTarget*>(collider->hitReceiver()) : nullptr;
}

// Still a target: enabled on an object that is shown.
bool IsLive(const Collider2D* collider) {
  return collider && collider->IsActiveAndEnabled() && collider->gameObject()->activeInHierarchy();
}

GameController* Rules() {
  GamesSystem* system = GamesSystem::Instance();
  return system ? system->gameController() : nullptr;
}

}  // namespace

// Each tag is compared at most once.
enum class Ball::Reached : uint8_t { Wall, Block, BallPlus, Laser, Shield, WallBottom };

Ball::Reached Ball::KindOf(const Collider2D* collider) {
  if (!collider) return Reached::Wall;
  const std::string_view tag = collider->gameObject()->tag;
  switch (tag.size()) {
    case std::string_view(BallTags::Block).size():  // "Laser" has the same length
      if (tag == BallTags::Block) return Reached::Block;
      if (tag == BallTags::Laser) return Reached::Laser;
      break;
    case std::string_view(BallTags::BallPlus).size():
      if (tag == BallTags::BallPlus) return Reached::BallPlus;
      break;
    case std::string_view(BallTags::Shield).size():
      if (tag == BallTags::Shield) return Reached::Shield;
      break;
    case std::string_view(BallTags::WallBottom).size():
      if (tag == BallTags::WallBottom) return Reached::WallBottom;
      break;
    default:
      break;
  }
  return Reached::Wall;
}

Ball* Ball::SetGun(Gun* gun) {
  controllor = gun;
  return this;
}

Ball* Ball::SetSpeed(float speed) {
  moveSpeed = speed;
  return this;
}

Ball* Ball::SetIcon(const std::string& sprite) {
  if (SpriteRenderer* renderer = icon.get()) renderer->sprite = sprite;
  return this;
}

Ball* Ball::SetSize(Vector3 scale) {
  transform().SetLocalScale(scale);
  return this;
}

void Ball::StopTween() {
  BallFlight::Stop(*this);
  if (tweener == TweenHandle{}) return;  // a recall's glide is the only tween a ball plays
  tweener.Kill();
  tweener = {};
}

void Ball::MoveInDirection(Vector2 directFly, bool defaultShot) {
  StartLeg(directFly, defaultShot, !defaultShot && KindOf(HitCollider()) == Reached::Laser);
}

void Ball::StartLeg(Vector2 directFly, bool defaultShot, bool throughLaser) {
  directMove = directFly;
  ++legCount_;
  const Vector3 at = transform().position();
  const Vector2 position = at;
  if (throughLaser) {
    passedLasers_.push_back(hitCollider_);
  } else {
    passedLasers_.clear();
  }

  // The cast writes the hit in place: the origin below is taken from the last one first.
  RaycastHit2D& hit = m_raycastHit;
  if (throughLaser) {
    // Passing through a laser brick: the cast leaves out every laser this straight line has
    // crossed (a line crosses each once, however the lasers overlap), and starts where the
    // ball's centre was when it touched the laser, so the ball keeps its line through it.
    static std::vector<Collider2D*> switchedOff;
    switchedOff.clear();
    for (const Handle<Collider2D>& passed : passedLasers_)
      if (Collider2D* collider = passed.get(); collider && collider->IsEnabled()) {
        collider->SetEnabled(false);
        switchedOff.push_back(collider);
      }
    laserHit = Physics2D::CircleCast(m_raycastHit.centroid, radius, directFly, kCastLength,
                                     layerMaskCollision);
    for (Collider2D* collider : switchedOff) collider->SetEnabled(true);
    hit = laserHit;
  } else {
    const Vector2 origin = defaultShot ? position : position + m_raycastHit.normal * radius;
    hit = Physics2D::CircleCast(origin, kLegCastRadius, directFly, kCastLength, layerMaskCollision);
  }
  ++castCount_;
  m_ballState = BallState::Moving;

  if (!hit) {
    // The field is closed, so this means a hole in the walls: land rather than hang in the air.
    Logs::LogWarning(Format("[Ball] no collider ahead of ({0}, {1}) towards ({2}, {3}); landing",
                            position.x, position.y, directFly.x, directFly.y),
                     this);
    hit = RaycastHit2D{};
    hitCollider_ = nullptr;
    FinishFly();
    return;
  }
  hitCollider_ = hit.collider;
  StopTween();
  const float duration = moveSpeed > 0 ? hit.distance / moveSpeed : 0.f;
  // A ball lands resting on the line, not sunk half below it; every other leg ends at the
  // contact point.
  const Vector2 end = KindOf(hit.collider) == Reached::WallBottom ? hit.centroid : hit.point;
  BallFlight::Start(*this, Vector3(end.x, end.y, at.z), duration);
}

void Ball::OnDoMoveComplete() {
  RulesLinks::Play(ShootingSounds::Touch);
  Collider2D* reached = HitCollider();
  const Reached kind = KindOf(reached);
  if (!IsLive(reached)) {
    // Broken while the ball was on its way: carry on as if nothing had been there.
    StartLeg(directMove, false, kind == Reached::Laser);
    return;
  }
  if (kind != Reached::WallBottom) {
    SolveCollision(kind);
    return;
  }
  // Where it touched the line: the ball itself rests a radius above it.
  if (Gun* gun = controllor.get()) gun->SetNextTarget(m_raycastHit.point);
  FinishFly();
}

Vector2 Ball::SteepenBounce(Vector2 direction) {
  const float length = direction.Magnitude();
  if (std::fabs(direction.y) >= kMinBounceSine * length) return direction;
  const float x = std::sqrt(1 - kMinBounceSine * kMinBounceSine) * length;
  return {direction.x < 0 ? -x : x, -kMinBounceSine * length};
}

void Ball::ContinueReflected() {
  StartLeg(SteepenBounce(Vector2::Reflect(directMove, m_raycastHit.normal)), false, false);
}

void Ball::SolveCollisionBlock() {
  SolveCollision(KindOf(HitCollider()));
}

void Ball::SolveCollision(Reached kind) {
  Collider2D* reached = HitCollider();
  // The next leg starts before the damage, so a break that recalls the balls finds this one
  // already on its way; the brick is taken first, as the next leg replaces the hit.
  switch (kind) {
    case Reached::Block: {
      BlockTarget* brick = BrickOf(reached);
      ContinueReflected();
      if (brick) brick->TakeDamage();
      break;
    }
    case Reached::BallPlus: {
      BlockTarget* brick = BrickOf(reached);
      StartLeg(directMove, false, false);
      if (brick && brick->TakeDamage())
        if (Gun* gun = controllor.get()) gun->SetBonusBall(1);
      break;
    }
    case Reached::Laser: {
      BlockTarget* brick = BrickOf(reached);
      StartLeg(directMove, false, true);
      GameController* rules = Rules();
      if (!brick || !rules) return;
      const int x = brick->GetCoordinate(true);
      const int y = brick->GetCoordinate(false);
      switch (brick->BlockType()) {
        case BlockId::CrossLaser:
          rules->TakeDamageLaser(0, x, y, x, y, true);
          break;
        case BlockId::ColumnLaser:
          rules->TakeDamageLaser(2, 0, y, x, y, true);
          break;
        case BlockId::RowLaser:
          rules->TakeDamageLaser(1, x, 0, x, y, true);
          break;
        default:
          break;
      }
      break;
    }
    case Reached::Shield:
      ContinueReflected();
      EventDispatcher::Instance().Dispatch(EventKey::OnShieldCollision);
      break;
    case Reached::Wall:
    case Reached::WallBottom:  // reached only by a call from outside a leg's end
      ContinueReflected();
      break;
  }
}

void Ball::FinishFly() {
  Gun* gun = controllor.get();
  if (gun) gun->SetShootCountText();
  StopTween();
  const Vector2 target = gun ? gun->Target : Vector2(transform().position());
  BallFlight::Start(*this, Vector3(target.x, target.y, transform().position().z), kLandingGlide,
                    BallFlight::Arrival::AtRest);
}

Vector3 Ball::MovedLocalPosition() const {
  return BallFlight::PlaceOf(*this);
}

void Ball::Released() const {
  BallFlight::Released(*this);
}

void Ball::OnGlideEnd() {
  if (Gun* gun = controllor.get()) gun->NotifyBallFinishedMove();
  m_ballState = BallState::Idle;
}

void Ball::RevokeBallTemp(float delayTime) {
  if (m_ballState != BallState::Moving) return;
  m_ballState = BallState::Revoking;
  StopTween();
  revokeDelay_.Kill();
  auto glide = [this] {
    revokeDelay_ = {};
    Gun* gun = controllor.get();
    const Vector2 target = gun ? gun->Target : Vector2(transform().position());
    tweener = Tweens::Move(transform(), Vector3(target.x, target.y, transform().position().z),
                           kRevokeGlide)
                  .OnComplete([this] {
                    tweener = {};
                    m_ballState = BallState::Idle;
                  });
  };
  if (delayTime <= 0) {
    glide();
  } else {
    revokeDelay_ = Tweens::DelayedCall(delayTime, glide, true).SetTarget(gameObject());
  }
}

void Ball::OnRecycleCallback() {
  StopTween();
  passedLasers_.clear();
  revokeDelay_.Kill();
  revokeDelay_ = {};
  m_ballState = BallState::Idle;
}

void Ball::OnDisable() {
  StopTween();
  revokeDelay_.Kill();
  revokeDelay_ = {};
}

void Ball::OnDestroy() {
  OnDisable();
}

}  // namespace rb
