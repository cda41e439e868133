// One tween, delayed call or sequence as the TweenManager keeps it: timing, callbacks and the
// value it drives. Game code never holds a Tween; it holds a TweenHandle.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Ease.h"

namespace rb {

enum class LoopType {
  Restart,      // every loop runs from the start value to the end value
  Yoyo,         // every other loop runs back from the end value to the start value
  Incremental,  // every loop continues from where the last one ended (sequences: as Restart)
};

enum class PathType { Linear, CatmullRom };

enum class TweenKind : uint8_t { Interval, Value, Transform, Shake, Punch, Path, Sequence };

enum class TransformProperty : uint8_t {
  Position,
  LocalPosition,
  PositionX,
  PositionY,
  LocalPositionX,
  LocalPositionY,
  LocalScale,
  EulerZ,
  LocalEulerZ,
};

// A value reached through the caller's getter and setter (To and Fade).
template <class T>
struct ValueAccess {
  std::function<T()> get;
  std::function<void(T)> set;
  T start{};
  T end{};
};

struct SequenceItem {
  uint32_t slot = 0;
  uint32_t generation = 0;
  double start = 0;  // where the child's delay begins, in sequence time
  double span = 0;   // the child's delay plus all its loops
};

struct SequenceCallback {
  double time = 0;
  std::function<void()> call;
  bool fired = false;  // in the current loop
};

class Tween {
 public:
  // Identity: a handle names (slot, generation); `order` is the creation order.
  uint32_t slot = 0;
  uint32_t generation = 0;
  uint64_t order = 0;
  TweenKind kind = TweenKind::Interval;

  // Timing. `loop` is the index of the loop being played, `loopTime` the time into it.
  double duration = 0;
  double delay = 0;
  double delayLeft = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  int loop = 0;
  double loopTime = 0;
  bool realTime = false;
  bool playing = true;
  bool started = false;
  bool dead = true;       // also while the record waits in the free list
  bool free = true;       // in the free list
  bool finished = false;  // a tween inside a sequence that reached its end in this pass
  uint32_t parentSlot = 0;
  uint32_t parentGeneration = 0;  // 0: not inside a sequence

  // Killed silently once this object is gone (when set).
  Handle<Object> target;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Transform kinds: the object whose transform moves, the property, and the values.
  Handle<GameObject> owner;
  TransformProperty property = TransformProperty::Position;
  Vector3 from, to;       // start (read when the tween starts) and end; shakes: the rest value
  Vector3 strength;       // shake strength, punch direction and size
  float vibrato = 10;     // oscillations per second of shakes and punches
  float randomness = 90;  // shakes: how far each swing may turn from straight back, degrees
  float elasticity = 1;   // punches: 0 never swings past the rest value, 1 swings fully
  bool snapping = false;
  bool fadeOut = true;
  bool oneAxis = false;         // rotation shakes and punches move a single number
  std::vector<Vector3> points;  // shake waypoints, or the path (points[0] is the start)
  std::vector<float> lengths;   // running path length at the end of each segment
  PathType pathType = PathType::Linear;

  std::variant<std::monostate, ValueAccess<float>, ValueAccess<Vector2>, ValueAccess<Vector3>,
               ValueAccess<Color>>
      value;

  // Sequences: children by start time, callbacks by time, the playhead and the Join point.
  std::vector<SequenceItem> items;
  std::vector<SequenceCallback> callbacks;
  double sequenceTime = 0;
  double lastPlacement = 0;

  bool nested() const { return parentGeneration != 0; }
  bool usesTransform() const {
    return kind == TweenKind::Transform || kind == TweenKind::Shake || kind == TweenKind::Punch ||
           kind == TweenKind::Path;
  }
  // The target or the moved object was destroyed.
  bool TargetLost() const {
    // Transform tweens mostly target the object they move: one look-up answers both.
    if (usesTransform() && target.Key() == owner.Key()) return !owner.get();
    if (!target.IsUnset() && !target.get()) return true;
    return usesTransform() && !owner.get();
  }
  // Play time so far over all loops, without the delay.
  double Elapsed() const { return loop * duration + loopTime; }
  // All loops; only for finite loop counts.
  double FullDuration() const { return duration * loops; }

  // Reads the start values as the tween starts (after its delay). `random` feeds the shakes.
  void Capture(uint64_t& random);
  // Sets the driven value for time `time` into loop `loopIndex` (not for sequences).
  void ApplyLeaf(int loopIndex, double time);
  // The eased progress 0..1 for that moment (Yoyo loops run backwards).
  float Progress(int loopIndex, double time) const {
    double u = duration > 0 ? time / duration : 1.0;
    u = std::clamp(u, 0.0, 1.0);
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) u = 1 - u;
    return Easing::Evaluate(ease, static_cast<float>(u));
  }

  // Back to a blank record; keeps vector capacity so recycled records do not allocate.
  void Recycle();

 private:
  // Every kind but plain moves (see ApplyLeaf).
  void ApplyOther(float e, int increments);
  Vector3 ReadProperty() const;
  void WriteProperty(Vector3 v) const;
  Vector3 ShakeOffset(float progress) const;
  float PunchWave(float progress) const;
  Vector3 PathPoint(float progress) const;
  Vector3 CatmullRomSegment(size_t segment, float t) const;
  void BuildShake(uint64_t& random);
  void MeasurePath();
};

}  // namespace rb
