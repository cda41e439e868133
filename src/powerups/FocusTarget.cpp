/*
 * Steers a homing missile: MoveToTarget arms a flight, FixedUpdate turns and moves it one physics
 * step at a time, and Arrive disarms it.
 */
#include "powerups/FocusTarget.h"

#include <cmath>
#include <utility>

#include "core/PoolExtensions.h"
#include "platform/Time.h"

namespace rb {

void FocusTarget::MoveToTarget(Vector2 position, std::function<void()> completed) {
  target = position;
  onCompleted = std::move(completed);
  // Starts from the speed stored in Awake, so a reused missile does not keep what it gained in its
  // last flight.
  speed_ = launchSpeed_;
  flight_ = 0;
  moving = true;
}

void FocusTarget::FixedUpdate() {
  if (!moving) return;
  const float dt = Time::fixedDeltaTime();
  Transform& t = transform();
  const Vector2 position(t.position());
  const Vector2 facing = t.up();
  // The sign of the turn: towards the target, by how far it lies off the facing.
  Vector2 toTarget = target - position;
  const float distance = toTarget.Magnitude();
  if (distance < kArriveDistance || flight_ >= kMaxFlight) return Arrive();
  toTarget = toTarget * (1 / distance);
  // Facing (0, 1) with the target at (1, 0) gives 1, so the missile turns clockwise at 540 degrees
  // per second.
  const float cross = toTarget.x * facing.y - toTarget.y * facing.x;
  const float angularVelocity = -cross * radius;
  t.SetEulerZ(t.eulerZ() + angularVelocity * dt);
  const Vector2 step = Vector2(t.up()) * (speed_ * dt);
  t.SetPosition({position.x + step.x, position.y + step.y, t.position().z});
  speed_ += acceler * dt;
  flight_ += dt;
}

void FocusTarget::Arrive() {
  moving = false;
  // The action is taken out before it runs, so it cannot run again on the next flight.
  if (auto done = std::exchange(onCompleted, {})) done();
  PoolExtensions::Recycle(this);
}

}  // namespace rb
