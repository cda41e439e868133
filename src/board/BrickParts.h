// The optional parts a brick template may carry that later layers fill: the booster attacks
// (thunder, missile, laser) and the hit effects. A brick without a part skips that step.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class BlockTarget;

// One booster attack of a marked brick; subclasses are the thunder, missile and laser parts.
class BrickBoosterPart : public Component {
 public:
  // Fires the attack from `brick`.
  virtual void Attack(BlockTarget& brick) = 0;
  // Resets the part on a freshly spawned brick (the thunder hides its lightning lines).
  virtual void Prepare() {}
};

// Hit, break and white-flash effects of one brick.
class BlockHitEffectBase : public Component {
 public:
  // A spread of `sprite` at `localPosition` inside the board container.
  virtual void StartHit(const std::string& sprite, Vector3 localPosition) = 0;
  virtual void StartBreak(Vector3 localPosition) = 0;
  virtual void PlayWhite() = 0;
};

}  // namespace rb
