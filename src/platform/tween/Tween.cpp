// The value side of a tween: reading start values, and setting the driven value for a moment of
// its play (transform properties, getter/setter values, shakes, punches and paths).
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

// At t = 1 the end value is returned as it is, because a + (b - a) can miss b by rounding.
// Progress beyond 0..1, as Back and Elastic give, carries on past the ends.
float Mix(float a, float b, float t) {
  return t == 1.f ? b : a + (b - a) * t;
}
Vector2 Mix(Vector2 a, Vector2 b, float t) {
  return t == 1.f ? b : a + (b - a) * t;
}
Vector3 Mix(Vector3 a, Vector3 b, float t) {
  return t == 1.f ? b : a + (b - a) * t;
}
Color Mix(Color a, Color b, float t) {
  return t == 1.f ? b : Color::Lerp(a, b, t);
}

// `a` moved on by `n` times the step from `a` to `b` (incremental loops).
float Step(float a, float b, int n) {
  // Step(2, 5, 3) is 9, the shift of the fourth loop.
  return (b - a) * static_cast<float>(n);
}
Vector2 Step(Vector2 a, Vector2 b, int n) {
  return (b - a) * static_cast<float>(n);
}
Vector3 Step(Vector3 a, Vector3 b, int n) {
  return (b - a) * static_cast<float>(n);
}
Color Step(Color a, Color b, int n) {
  float k = static_cast<float>(n);
  return {(b.r - a.r) * k, (b.g - a.g) * k, (b.b - a.b) * k, (b.a - a.a) * k};
}
float Add(float a, float b) {
  return a + b;
}
Vector2 Add(Vector2 a, Vector2 b) {
  return a + b;
}
Vector3 Add(Vector3 a, Vector3 b) {
  return a + b;
}
Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

Vector3 Round(Vector3 v) {
  return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// The shakes' own random source, so a visual shake never moves the game's draws.
uint64_t NextRandom(uint64_t& state) {
  // The state moves on with each call, so the same starting state repeats the same shakes.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
double Unit(uint64_t& state) {
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them to 0 up to but not
  // including 1.
  return (NextRandom(state) >> 11) * (1.0 / 9007199254740992.0);
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the direction there.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

}  // namespace

// Single-number properties travel in x, also those of the Y axis and the angles, and WriteProperty
// takes them from x again. A lost owner reads as zero.
Vector3 Tween::ReadProperty() const {
  GameObject* go = owner.get();
  if (!go) return {};
  const Transform& t = go->transform();
  switch (property) {
    case TransformProperty::Position:
      return t.position();
    case TransformProperty::LocalPosition:
      return t.localPosition();
    case TransformProperty::PositionX:
      return {t.position().x, 0, 0};
    case TransformProperty::PositionY:
      return {t.position().y, 0, 0};
    case TransformProperty::LocalPositionX:
      return {t.localPosition().x, 0, 0};
    case TransformProperty::LocalPositionY:
      return {t.localPosition().y, 0, 0};
    case TransformProperty::LocalScale:
      return t.localScale();
    case TransformProperty::EulerZ:
      return {t.eulerZ(), 0, 0};
    case TransformProperty::LocalEulerZ:
      return {t.localEulerZ(), 0, 0};
  }
  return {};
}

// Inline in its callers: every playing move writes through here every frame.
[[gnu::always_inline]] inline void Tween::WriteProperty(Vector3 v) const {
  GameObject* go = owner.get();
  if (!go) return;
  Transform& t = go->transform();
  switch (property) {
    case TransformProperty::Position:
      t.SetPosition(v);
      break;
    case TransformProperty::LocalPosition:
      t.SetLocalPosition(v);
      break;
    case TransformProperty::PositionX: {
      // The other axes are read afresh at each write, so separate X and Y tweens can move one
      // object together.
      Vector3 p = t.position();
      p.x = v.x;
      t.SetPosition(p);
      break;
    }
    case TransformProperty::PositionY: {
      Vector3 p = t.position();
      p.y = v.x;
      t.SetPosition(p);
      break;
    }
    case TransformProperty::LocalPositionX: {
      Vector3 p = t.localPosition();
      p.x = v.x;
      t.SetLocalPosition(p);
      break;
    }
    case TransformProperty::LocalPositionY: {
      Vector3 p = t.localPosition();
      p.y = v.x;
      t.SetLocalPosition(p);
      break;
    }
    case TransformProperty::LocalScale:
      t.SetLocalScale(v);
      break;
    case TransformProperty::EulerZ:
      t.SetEulerZ(v.x);
      break;
    case TransformProperty::LocalEulerZ:
      t.SetLocalEulerZ(v.x);
      break;
  }
}

// Must run before the first ApplyLeaf, which mixes from what is stored here. Shakes and paths also
// build their point lists now, since these depend on the values at the start.
void Tween::Capture(uint64_t& random) {
  switch (kind) {
    case TweenKind::Interval:
    case TweenKind::Sequence:
      break;
    case TweenKind::Value:
      std::visit(
          [](auto& access) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(access)>, std::monostate>)
              if (access.get) access.start = access.get();
          },
          value);
      break;
    case TweenKind::Transform:
    case TweenKind::Punch:
      from = ReadProperty();
      break;
    case TweenKind::Shake:
      from = ReadProperty();
      BuildShake(random);
      break;
    case TweenKind::Path:
      // The first entry is reserved for the start and is overwritten, so the waypoints to visit
      // begin at points[1].
      if (points.empty()) points.push_back({});
      points[0] = ReadProperty();
      // Has to follow the line above, as the first segment's length depends on the start.
      MeasurePath();
      break;
  }
}

void Tween::ApplyLeaf(int loopIndex, double time) {
  const float e = Progress(loopIndex, time);
  // Loop 0 needs no shift, so the first loop of an incremental move still takes the short way.
  const int increments = loopType == LoopType::Incremental ? loopIndex : 0;
  // Plain moves are most of a frame's tweens; the other kinds take the longer way.
  if (kind == TweenKind::Transform && !increments)
    WriteProperty(Mix(from, to, e));
  else if (kind != TweenKind::Interval)
    ApplyOther(e, increments);
}

void Tween::ApplyOther(float e, int increments) {
  switch (kind) {
    case TweenKind::Interval:
    case TweenKind::Sequence:
      break;
    case TweenKind::Value:
      std::visit(
          [e, increments](auto& access) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(access)>, std::monostate>) {
              auto v = Mix(access.start, access.end, e);
              if (increments) v = Add(v, Step(access.start, access.end, increments));
              if (access.set) access.set(v);
            }
          },
          value);
      break;
    // Reached by incremental moves from their second loop on.
    case TweenKind::Transform: {
      Vector3 v = Mix(from, to, e);
      // From 0 to 10, halfway through loop index 2: 5 + 20 = 25.
      if (increments) v += Step(from, to, increments);
      WriteProperty(v);
      break;
    }
    case TweenKind::Shake: {
      // The offset is zero at both ends, so a shake comes back to the rest value; loops add no
      // shift to shakes and punches.
      Vector3 v = from + ShakeOffset(e);
      WriteProperty(snapping ? Round(v) : v);
      break;
    }
    case TweenKind::Punch: {
      Vector3 v = from + strength * PunchWave(e);
      WriteProperty(snapping ? Round(v) : v);
      break;
    }
    case TweenKind::Path: {
      Vector3 v = PathPoint(e);
      // Each loop moves the whole path on by the way from its first point to its last.
      if (increments && points.size() > 1) v += Step(points.front(), points.back(), increments);
      WriteProperty(v);
      break;
    }
  }
}

void Tween::BuildShake(uint64_t& random) {
  // Waypoints at equal time steps, starting and ending at rest; each one turns about half a
  // circle from the last, give or take `randomness` degrees, so the shake goes back and forth.
  const int n = std::max(2, static_cast<int>(std::lround(vibrato * static_cast<float>(duration))));
  const double spread = std::clamp(static_cast<double>(randomness), 0.0, 180.0);
  // Fills all with zero; the loop below leaves the first and last untouched, which are the resting
  // ends.
  points.assign(n + 1, Vector3{});
  double angle = Unit(random) * 360.0;
  float sign = Unit(random) < 0.5 ? 1.f : -1.f;
  for (int i = 1; i < n; ++i) {
    // With n = 5 the swings shrink through 0.8, 0.6, 0.4 and 0.2.
    const float amplitude = fadeOut ? 1.f - static_cast<float>(i) / n : 1.f;
    if (oneAxis) {
      sign = -sign;
      // On one axis there is no angle to vary, so the spread shortens swings instead: 90 gives
      // sizes between 0.5 and 1.
      const float size = static_cast<float>(1.0 - spread / 180.0 * Unit(random));
      points[i] = {strength.x * amplitude * size * sign, 0, 0};
    } else {
      // The first waypoint keeps the random starting angle. With a spread of 90, each later one
      // turns by 90 to 270 degrees.
      if (i > 1) angle += 180.0 + (Unit(random) * 2 - 1) * spread;
      const double r = angle * Mathf::Deg2Rad;
      points[i] = {static_cast<float>(std::cos(r)) * strength.x * amplitude,
                   static_cast<float>(std::sin(r)) * strength.y * amplitude, 0};
    }
  }
}

// Progress outside 0..1 gives no offset, so easing that overshoots rests there. With 5 points,
// progress 0.375 gives s = 1.5, halfway between points[1] and points[2].
Vector3 Tween::ShakeOffset(float progress) const {
  if (!(progress > 0) || progress >= 1 || points.size() < 2) return {};
  const float s = progress * static_cast<float>(points.size() - 1);
  // Rounding can lift s to the last index, and i + 1 must still be a valid point.
  const size_t i = std::min(static_cast<size_t>(s), points.size() - 2);
  return Vector3::Lerp(points[i], points[i + 1], s - static_cast<float>(i));
}

float Tween::PunchWave(float progress) const {
  // Half-waves of a sine that dies away; the swings past the rest value are scaled by the
  // elasticity.
  if (!(progress > 0) || progress >= 1) return 0;
  // A whole number of half-waves makes the sine end at zero. A vibrato of 10 over 0.3 s gives
  // three: out, back past rest, out again.
  const int halfWaves =
      std::max(1, static_cast<int>(std::lround(vibrato * static_cast<float>(duration))));
  float w = static_cast<float>(std::sin(Mathf::PI * halfWaves * progress)) * (1 - progress);
  // Only the swings against `strength` are negative; an elasticity of 0 flattens them to the rest
  // value.
  if (w < 0) w *= std::clamp(elasticity, 0.f, 1.f);
  return w;
}

// Afterwards lengths[i] is the distance from the start to points[i + 1], so there is one entry
// fewer than points. The totals never fall, which the binary search in PathPoint needs.
void Tween::MeasurePath() {
  lengths.clear();
  float total = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (pathType == PathType::Linear) {
      total += Vector3::Distance(points[i], points[i + 1]);
    } else {
      // A curve's length is approximated by eight straight chords.
      constexpr int kSamples = 8;
      Vector3 last = points[i];
      for (int k = 1; k <= kSamples; ++k) {
        Vector3 p = k == kSamples ? points[i + 1] : CatmullRomSegment(i, float(k) / kSamples);
        total += Vector3::Distance(last, p);
        last = p;
      }
    }
    lengths.push_back(total);
  }
}

Vector3 Tween::CatmullRomSegment(size_t i, float t) const {
  const Vector3 p1 = points[i], p2 = points[i + 1];
  // The end segments lack an outer neighbour, so one is made by mirroring: from 0 to 4, p0 becomes
  // -4 and p3 becomes 8.
  const Vector3 p0 = i > 0 ? points[i - 1] : p1 * 2 - p2;
  const Vector3 p3 = i + 2 < points.size() ? points[i + 2] : p2 * 2 - p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

Vector3 Tween::PathPoint(float progress) const {
  if (points.empty()) return {};
  // Also covers a path of one point or of no length, which would leave nothing to divide by below.
  if (progress >= 1 || lengths.empty() || !(lengths.back() > 0)) return points.back();
  if (!(progress > 0)) return points.front();
  // Time follows the length travelled, so the speed is even along the whole path.
  const float s = progress * lengths.back();
  // Finds the first segment whose end is at or beyond s. With lengths 3 and 10, progress 0.5 gives
  // s = 5, segment 1, and f = (5 - 3) / 7, about 0.29.
  const size_t i =
      static_cast<size_t>(std::lower_bound(lengths.begin(), lengths.end(), s) - lengths.begin());
  const size_t seg = std::min(i, lengths.size() - 1);
  const float segStart = seg ? lengths[seg - 1] : 0.f;
  const float segLength = lengths[seg] - segStart;
  // Equal neighbouring waypoints can make a segment of no length; it counts as finished.
  const float f = segLength > 0 ? (s - segStart) / segLength : 1.f;
  if (pathType == PathType::Linear) return Vector3::Lerp(points[seg], points[seg + 1], f);
  return CatmullRomSegment(seg, f);
}

// Leaves slot, generation and order as they are. A field added to Tween must be reset here too, or
// the next tween to use the record inherits its old value.
void Tween::Recycle() {
  kind = TweenKind::Interval;
  duration = delay = delayLeft = 0;
  loops = 1;
  loopType = LoopType::Restart;
  ease = kDefaultEase;
  loop = 0;
  loopTime = 0;
  realTime = false;
  playing = true;
  started = finished = false;
  dead = free = true;
  parentSlot = parentGeneration = 0;
  target.Reset();
  // Clearing the callbacks also releases whatever they captured.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  owner.Reset();
  property = TransformProperty::Position;
  from = to = strength = Vector3{};
  vibrato = 10;
  randomness = 90;
  elasticity = 1;
  snapping = false;
  fadeOut = true;
  oneAxis = false;
  points.clear();
  lengths.clear();
  pathType = PathType::Linear;
  // Drops the getter and setter with their captures, and makes Capture and ApplyOther pass over
  // the value.
  value = std::monostate{};
  items.clear();
  callbacks.clear();
  sequenceTime = 0;
  lastPlacement = 0;
}

}  // namespace rb
