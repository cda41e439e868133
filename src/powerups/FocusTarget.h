// The homing missile of a missile brick: it flies along its facing, turns towards a point fixed
// at launch a little more every physics step and speeds up, and on arrival runs its action and
// goes back to its pool.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class FocusTarget : public Component {
  REBOUND_COMPONENT(FocusTarget)

 public:
  static constexpr float kArriveDistance = 0.5f;
  // A missile still circling after this many game seconds arrives, so every missile lands.
  static constexpr float kMaxFlight = 3;

  float speed = 6;     // world units per second at launch
  float acceler = 14;  // world units per second, per second
  float radius = 540;  // turning: degrees per second at a right angle to the target
  Vector2 target;
  bool moving = false;
  std::function<void()> onCompleted;

  // Sets off towards `position` (world); `completed` runs once on arrival.
  void MoveToTarget(Vector2 position, std::function<void()> completed);
  float Speed() const { return speed_; }

 protected:
  void Awake() override { launchSpeed_ = speed; }
  void FixedUpdate() override;

 private:
  void Arrive();
  float launchSpeed_ = 6;
  float speed_ = 0;
  float flight_ = 0;
};

}  // namespace rb
