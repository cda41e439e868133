// One beam of the laser effect: a line from where it stands to the first obstacle in its
// direction, pulsing in width, that goes back to its pool 0.3 s after its last restart.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class BlockTarget;
class LineRenderer;

class LaserController : public Component {
  REBOUND_COMPONENT(LaserController)

 public:
  enum class LaserType { Left = 0, Right = 1, Up = 2, Down = 3 };
  struct LaserInfo {
    LaserType Type = LaserType::Left;
    Vector2 Direction{-1, 0};  // unit
  };

  static constexpr float kRayLength = 20;    // world units
  static constexpr float kWidthLow = 0.25f;  // the pulse, world units
  static constexpr float kWidthHigh = 0.75f;
  static constexpr float kPulseSeconds = 0.15f;  // each way, game time
  static constexpr float kLifeSeconds = 0.3f;    // after the last restart, game time

  float length = 500;  // a hit farther than length / 10 x OvarAll_Size does not trim the beam
  float width = 0.1f;
  float OvarAll_Size = 1;
  uint32_t layerMask = 0;  // what stops the beam
  LaserInfo laserInfo;
  Handle<LineRenderer> line;
  Handle<BlockTarget> blockOwer;

  // Starts (or starts again) the pulse and the life of the beam for `brick`.
  void SetUpResetLaser(BlockTarget* brick);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetWidth(float w);
  void Trim();
  TweenHandle pulse_;
  TweenHandle life_;
};

}  // namespace rb
