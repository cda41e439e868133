// Makes the lose warning breathe: its glow's alpha swings between two values while it shows.
#pragma once

#include "platform/Component.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class SpriteRenderer;

class WarningPulse : public Component {
  REBOUND_COMPONENT(WarningPulse)

 public:
  Handle<SpriteRenderer> glow;
  float low = 0.25f;
  float high = 0.7f;
  float period = 0.9f;  // seconds of real time for one swing and back

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle pulse_;
};

}  // namespace rb
