// A flash of two laser lines across the board: a horizontal line through a point and a
// vertical line through it, each shown for a tenth of a second. The scene may hold one; no game
// flow starts it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class SpriteRenderer;

class LaserEffect : public Component {
  REBOUND_COMPONENT(LaserEffect)

 public:
  static constexpr float kFadeSeconds = 0.05f;  // real time
  static constexpr float kHoldSeconds = 0.05f;
  static constexpr int kPoolSize = 5;  // per direction
  inline static const Vector3 kHorizontalScale{17, 0.2f, 1};
  inline static const Vector3 kVerticalScale{0.2f, 20.6f, 1};
  static constexpr float kVerticalY = 0.7f;

  Handle<SpriteRenderer> horizontal;  // line sprite templates
  Handle<SpriteRenderer> vertical;

  void Preload();
  // Both lines through `position`.
  void PlayEffect(Vector3 position);

 private:
  void Flash(SpriteRenderer* templateLine, Vector3 at, Vector3 scale);
};

}  // namespace rb
