// What the gun calls in later layers: the combat panel's fast-forward. The panel fills the slot
// when it is created; until then the calls do nothing. Sounds go through RulesLinks.
#pragma once

#include <string>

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

// Clip names the gun and the balls play.
struct ShootingSounds {
  static constexpr const char* Touch = "Touch";
  static constexpr const char* ResetBall = "ResetBall";
  static constexpr const char* Bonus1Ball = "Bonus1Ball";
};

struct ShootingLinks {
  static inline Slot<IGunPanel> panel{"ShootingLinks.panel"};
};

}  // namespace rb
