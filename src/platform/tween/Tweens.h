// Starting tweens: values through a getter and setter, transform moves, scales, rotations,
// paths, shakes and punches, fades, sequences and delayed calls; killing them by target.
//
// Every tween runs in game time (it follows the time scale) unless SetRealTime is called, eases
// with kDefaultEase unless SetEase is called (shakes, punches and sequences run linearly), reads
// its start value when it starts (after its delay) and ends exactly on its end value. Transform
// tweens target the GameObject that owns the transform: Kill(gameObject) and Kill(transform) stop
// them, and they die silently when that object is destroyed. Shakes and punches move local values
// and come back to rest at the end.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class Tweens {
 public:
  static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                        float duration);
  static TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                        Vector2 end, float duration);
  static TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                        Vector3 end, float duration);
  static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                        float duration);

  // World position.
  static TweenHandle Move(Transform& transform, Vector3 end, float duration);
  static TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
  static TweenHandle MoveX(Transform& transform, float x, float duration);
  static TweenHandle MoveY(Transform& transform, float y, float duration);
  static TweenHandle LocalMoveX(Transform& transform, float x, float duration);
  static TweenHandle LocalMoveY(Transform& transform, float y, float duration);
  // Local scale; a single number scales every axis.
  static TweenHandle Scale(Transform& transform, Vector3 end, float duration);
  static TweenHandle Scale(Transform& transform, float end, float duration);
  // Rotation about z in degrees, without wrapping: -180 to 0 turns half a circle forwards.
  static TweenHandle RotateZ(Transform& transform, float degrees, float duration);
  static TweenHandle LocalRotateZ(Transform& transform, float degrees, float duration);
  // World position through `points` from where the object stands, at an even speed.
  static TweenHandle Path(Transform& transform, std::vector<Vector3> points, float duration,
                          PathType type = PathType::Linear);

  // Shakes in the xy plane. `vibrato`: swings per second; `randomness`: degrees (0 to 180) a
  // swing may turn away from straight back; `snapping` rounds to whole units; `fadeOut` dies
  // the swings away towards the end.
  static TweenHandle ShakePosition(Transform& transform, float duration, float strength = 1,
                                   int vibrato = 10, float randomness = 90, bool snapping = false,
                                   bool fadeOut = true);
  static TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength,
                                   int vibrato = 10, float randomness = 90, bool snapping = false,
                                   bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& transform, float duration, float strength = 1,
                                int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static TweenHandle ShakeScale(Transform& transform, float duration, Vector3 strength,
                                int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // Degrees about z; `randomness` here varies the size of the swings.
  static TweenHandle ShakeRotation(Transform& transform, float duration, float strength = 90,
                                   int vibrato = 10, float randomness = 90, bool fadeOut = true);
  // A kick towards `punch` that swings back and dies away. `vibrato`: swings per second;
  // `elasticity` 0..1: how far the swings go past the rest value.
  static TweenHandle PunchPosition(Transform& transform, Vector3 punch, float duration,
                                   int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration,
                                int vibrato = 10, float elasticity = 1);
  static TweenHandle PunchRotation(Transform& transform, float degrees, float duration,
                                   int vibrato = 10, float elasticity = 1);

  // An alpha through the caller's accessors, targeting `target` (the image, text or group), so
  // the fade stops with it. Render components add their own overloads on top of this one.
  static TweenHandle Fade(const Object* target, std::function<float()> getAlpha,
                          std::function<void(float)> setAlpha, float endAlpha, float duration);

  static SequenceHandle Sequence();
  // Runs `call` after `seconds`, by default of real time; it runs at the first tween update
  // after that time, never within the call that creates it, even for 0 seconds.
  static TweenHandle DelayedCall(float seconds, std::function<void()> call, bool realTime = true);

  // Kills every tween whose target is `target` (inside sequences too, which carry on without
  // them), in creation order; with `complete` they jump to their end first. Returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const Transform& transform, bool complete = false);
  static void Kill(const TweenHandle& tween, bool complete = false);
  static void KillAll();
  static bool IsTweening(const Object* target);
  static bool IsTweening(const Transform& transform);
  // Live tweens and sequences (the tweens inside a sequence count with it).
  static size_t ActiveCount();
};

}  // namespace rb
