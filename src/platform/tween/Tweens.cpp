// The tween factories: each fills a recycled record and returns its handle.
#include "platform/tween/Tweens.h"

#include <cmath>
#include <utility>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace rb {
namespace {

// Builds tweens by taking a record from TweenManager::Create, filling in what its kind needs and
// handing back a handle. Value tweens go through MakeValue; those that act on a transform go
// through MakeTransform, mostly by way of MoveTo, Shake or Punch. Nothing is played here: the
// first advance comes with a later manager update, so settings chained on the returned handle are
// in place before it. The kill and query calls at the end pass straight to the manager.
double CheckedDuration(float duration) {
  // Zero is allowed: IsLastLoop holds for it whatever the loop count, so even an endless tween
  // ends at its first advance instead of looping on in PlayOn.
  if (duration >= 0) return duration;  // false for NaN too
  Debug::LogWarning("[Tween] a tween cannot last " + std::to_string(duration) +
                    " s; it ends at once");
  return 0;
}

// Neither function runs here. Both move into the record and are kept past this call, so whatever
// they refer to must outlive the tween. No target is set, so Tweens::Kill by object needs a
// SetTarget first, as in Fade.
template <class T>
TweenHandle MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                      float duration) {
  Tween& t = TweenManager::Get().Create(TweenKind::Value);
  t.duration = CheckedDuration(duration);
  t.value = ValueAccess<T>{std::move(getter), std::move(setter), T{}, end};
  return TweenManager::HandleOf(t);
}

// Returns the record itself so callers can fill in the rest. The reference survives growth of the
// manager's slot list, which holds records by pointer.
Tween& MakeTransform(TweenKind kind, Transform& transform, TransformProperty property,
                     float duration) {
  Tween& t = TweenManager::Get().Create(kind);
  // Both name the game object, but SetTarget replaces only target, which is what Kill and
  // IsTweening compare.
  t.owner = transform.gameObject();
  t.target = Handle<Object>(transform.gameObject());
  t.property = property;
  t.duration = CheckedDuration(duration);
  return t;
}

// Single-axis properties carry their number in end.x whatever the axis: MoveY to 5 arrives as {5,
// 0, 0}, and so do 5 degrees from RotateZ.
TweenHandle MoveTo(Transform& transform, TransformProperty property, Vector3 end, float duration) {
  Tween& t = MakeTransform(TweenKind::Transform, transform, property, duration);
  t.to = end;
  return TweenManager::HandleOf(t);
}

TweenHandle Shake(Transform& transform, TransformProperty property, float duration,
                  Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                  bool oneAxis) {
  Tween& t = MakeTransform(TweenKind::Shake, transform, property, duration);
  t.strength = strength;
  // 0 or -3 becomes 1, so the stored count is at least one.
  t.vibrato = static_cast<float>(std::max(vibrato, 1));
  t.randomness = randomness;
  t.snapping = snapping;
  t.fadeOut = fadeOut;
  t.oneAxis = oneAxis;
  t.ease = Ease::Linear;  // the swings carry the shape; the fade-out does the rest
  return TweenManager::HandleOf(t);
}

TweenHandle Punch(Transform& transform, TransformProperty property, Vector3 punch, float duration,
                  int vibrato, float elasticity) {
  Tween& t = MakeTransform(TweenKind::Punch, transform, property, duration);
  t.strength = punch;
  t.vibrato = static_cast<float>(std::max(vibrato, 1));
  t.elasticity = elasticity;
  // Set per record, so a SetEase chained on the handle still replaces it.
  t.ease = Ease::Linear;
  return TweenManager::HandleOf(t);
}

}  // namespace

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
  return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 end, float duration) {
  return MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, float duration) {
  return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration) {
  return MakeValue<Color>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::Move(Transform& transform, Vector3 end, float duration) {
  return MoveTo(transform, TransformProperty::Position, end, duration);
}

TweenHandle Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  return MoveTo(transform, TransformProperty::LocalPosition, end, duration);
}

TweenHandle Tweens::MoveX(Transform& transform, float x, float duration) {
  return MoveTo(transform, TransformProperty::PositionX, {x, 0, 0}, duration);
}

TweenHandle Tweens::MoveY(Transform& transform, float y, float duration) {
  return MoveTo(transform, TransformProperty::PositionY, {y, 0, 0}, duration);
}

TweenHandle Tweens::LocalMoveX(Transform& transform, float x, float duration) {
  return MoveTo(transform, TransformProperty::LocalPositionX, {x, 0, 0}, duration);
}

TweenHandle Tweens::LocalMoveY(Transform& transform, float y, float duration) {
  return MoveTo(transform, TransformProperty::LocalPositionY, {y, 0, 0}, duration);
}

TweenHandle Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  return MoveTo(transform, TransformProperty::LocalScale, end, duration);
}

TweenHandle Tweens::Scale(Transform& transform, float end, float duration) {
  // The one number goes to all three axes, z included: 2 becomes {2, 2, 2}.
  return Scale(transform, Vector3{end, end, end}, duration);
}

TweenHandle Tweens::RotateZ(Transform& transform, float degrees, float duration) {
  return MoveTo(transform, TransformProperty::EulerZ, {degrees, 0, 0}, duration);
}

TweenHandle Tweens::LocalRotateZ(Transform& transform, float degrees, float duration) {
  return MoveTo(transform, TransformProperty::LocalEulerZ, {degrees, 0, 0}, duration);
}

TweenHandle Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration,
                         PathType type) {
  Tween& t = MakeTransform(TweenKind::Path, transform, TransformProperty::Position, duration);
  t.pathType = type;
  // Drops points the reused record may still hold, while the vector keeps its capacity for the new
  // ones.
  t.points.clear();
  t.points.push_back({});  // the start, read when the tween starts
  // The given points follow the start at index 0, so two points make three entries and an empty
  // list leaves the start alone.
  t.points.insert(t.points.end(), points.begin(), points.end());
  return TweenManager::HandleOf(t);
}

TweenHandle Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool snapping, bool fadeOut) {
  return ShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato,
                       randomness, snapping, fadeOut);
}

TweenHandle Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength,
                                  int vibrato, float randomness, bool snapping, bool fadeOut) {
  return Shake(transform, TransformProperty::LocalPosition, duration, strength, vibrato, randomness,
               snapping, fadeOut, false);
}

TweenHandle Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
  return ShakeScale(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                    fadeOut);
}

TweenHandle Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                               float randomness, bool fadeOut) {
  return Shake(transform, TransformProperty::LocalScale, duration, strength, vibrato, randomness,
               false, fadeOut, false);
}

TweenHandle Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
  // The angle is a single number, so the strength sits in x and the last argument marks the shake
  // as one-axis; snapping is off.
  return Shake(transform, TransformProperty::LocalEulerZ, duration, {strength, 0, 0}, vibrato,
               randomness, false, fadeOut, true);
}

TweenHandle Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
  return Punch(transform, TransformProperty::LocalPosition, punch, duration, vibrato, elasticity);
}

TweenHandle Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  return Punch(transform, TransformProperty::LocalScale, punch, duration, vibrato, elasticity);
}

TweenHandle Tweens::PunchRotation(Transform& transform, float degrees, float duration, int vibrato,
                                  float elasticity) {
  return Punch(transform, TransformProperty::LocalEulerZ, {degrees, 0, 0}, duration, vibrato,
               elasticity);
}

TweenHandle Tweens::Fade(const Object* target, std::function<float()> getAlpha,
                         std::function<void(float)> setAlpha, float endAlpha, float duration) {
  // The target serves for lookup and lifetime only; the alpha itself goes through the two
  // functions. SetTarget returns a reference to the temporary handle, which is copied out before
  // it goes away.
  return To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration).SetTarget(target);
}

SequenceHandle Tweens::Sequence() {
  // Fill it before it starts playing, since Place, PlaceCallback and AddInterval refuse a started
  // sequence.
  return TweenManager::SequenceOf(TweenManager::Get().Create(TweenKind::Sequence));
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> call, bool realTime) {
  Tween& t = TweenManager::Get().Create(TweenKind::Interval);
  t.duration = CheckedDuration(seconds);
  t.realTime = realTime;
  // The call is the completion callback of a tween that drives nothing, so an OnComplete on the
  // returned handle replaces it. A plain kill drops it, and a completing kill runs it early. Even
  // with 0 seconds it waits for a manager update.
  t.onComplete = std::move(call);
  return TweenManager::HandleOf(t);
}

int Tweens::Kill(const Object* target, bool complete) {
  return TweenManager::Get().KillTarget(target, complete);
}

int Tweens::Kill(const Transform& transform, bool complete) {
  // Matches by game object, so tweens that other code aimed at the same object die too.
  return Kill(transform.gameObject(), complete);
}

void Tweens::Kill(const TweenHandle& tween, bool complete) {
  // Kill is not const; the copy names the same slot and generation, so it ends the same tween.
  TweenHandle copy = tween;
  copy.Kill(complete);
}

void Tweens::KillAll() {
  // Ends tweens without completing them, though OnKill still runs. The manager lists them first,
  // so tweens created by those callbacks live on.
  TweenManager::Get().KillAll();
}

bool Tweens::IsTweening(const Object* target) {
  // Paused, waiting and nested tweens count too; a null target gives false.
  return TweenManager::Get().IsTweening(target);
}

bool Tweens::IsTweening(const Transform& transform) {
  return IsTweening(transform.gameObject());
}

size_t Tweens::ActiveCount() {
  // A sequence holding three tweens counts as one.
  return TweenManager::Get().ActiveCount();
}

}  // namespace rb
