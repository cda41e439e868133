// What the gun calls in later layers: the combat panel's fast-forward. The panel fills the slot
// when it is created; until then the calls do nothing. Sounds go through RulesLinks.
#pragma once

#include "core/SharedTypes.h"

#include "core/Slot.h"

namespace rb {

class IGunPanel {
 public:
  virtual ~IGunPanel() = default;
  // A volley started: count down to fast-forward.
  virtual void CountdownSpeedup() = 0;
  // false: the last ball is back, normal speed again.
  virtual void ShowSpeedup(bool status) = 0;
};

// The sounds the gun and the balls play.
struct ShootingSounds {
  static constexpr AudioClipDefine Touch = AudioClipDefine::Touch;
  static constexpr AudioClipDefine ResetBall = AudioClipDefine::ResetBall;
  static constexpr AudioClipDefine Bonus1Ball = AudioClipDefine::Bonus1Ball;
};

struct ShootingLinks {
  static inline Slot<IGunPanel> panel{"ShootingLinks.panel"};
};

}  // namespace rb
