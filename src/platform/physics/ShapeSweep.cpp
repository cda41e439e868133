// The rounded-shape sweeps: a circle against a box is a ray against the box grown by the radius
// (four offset faces and four corner discs), against a segment a ray against a capsule, against
// a disc a ray against the disc of summed radius.
#include "platform/physics/ShapeSweep.h"

#include <algorithm>

namespace rb {
namespace {

constexpr double kTiny = 1e-12;

// The circle starts touching or overlapping the shape by `penetration`: a deep overlap always
// hits, a shallow one only when moving into the shape.
bool StartContact(const Sweep& sweep, double penetration, Vec2d surfacePoint, Vec2d normal,
                  SweepHit& hit) {
  if (penetration <= kContactSlop && Dot(sweep.dir, normal) >= 0) return false;
  hit.t = 0;
  hit.point = surfacePoint;
  hit.normal = normal;
  return true;
}

// The first t >= 0 at which the point origin + dir * t comes within `reach` of `centre`, for an
// origin outside that reach; false when it never does.
bool RayDisc(Vec2d origin, Vec2d dir, Vec2d centre, double reach, double& t) {
  if (reach <= 0) return false;
  Vec2d m = origin - centre;
  double b = Dot(m, dir);
  if (b >= 0) return false;
  double c = Dot(m, m) - reach * reach;
  double disc = b * b - c;
  if (disc < 0) return false;
  // The stable root: no cancellation when the origin is close to the circle.
  t = std::max(0.0, c / (-b + std::sqrt(disc)));
  return true;
}

}  // namespace

bool SweepDisc(const Sweep& sweep, Vec2d centre, double discRadius, SweepHit& hit) {
  double reach = discRadius + sweep.radius;
  Vec2d m = sweep.origin - centre;
  if (Dot(m, m) <= reach * reach) {
    double dist = Length(m);
    Vec2d n = dist > kTiny ? m * (1 / dist) : -sweep.dir;
    return StartContact(sweep, reach - dist, centre + n * discRadius, n, hit);
  }
  double t;
  if (!RayDisc(sweep.origin, sweep.dir, centre, reach, t) || t > sweep.maxT) return false;
  Vec2d n = (sweep.origin + sweep.dir * t - centre) * (1 / reach);
  hit.t = t;
  hit.normal = n;
  hit.point = centre + n * discRadius;
  return true;
}

bool SweepBox(const Sweep& sweep, Vec2d centre, Vec2d half, SweepHit& hit) {
  Slabs slabs;
  return BoxSlabs(sweep, centre, half, INFINITY, slabs) &&
         SweepBoxInSlabs(sweep, centre, half, slabs, hit);
}

bool SweepBoxInSlabs(const Sweep& sweep, Vec2d centre, Vec2d half, const Slabs& slabs,
                     SweepHit& hit) {
  const double r = sweep.radius;
  const Vec2d p = sweep.origin - centre;
  const Vec2d d = sweep.dir;
  const double tEnter = slabs.tEnter;
  const bool enterX = slabs.enterX;

  if (tEnter <= 0) {
    if (std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y) {
      // Centre inside: separate through the nearest face (+x, -x, +y, -y).
      const double gaps[4] = {half.x - p.x, half.x + p.x, half.y - p.y, half.y + p.y};
      const Vec2d normals[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      int best = 0;
      for (int i = 1; i < 4; ++i) {
        if (gaps[i] < gaps[best] ||
            (gaps[i] == gaps[best] && Dot(normals[i], d) < Dot(normals[best], d))) {
          best = i;
        }
      }
      Vec2d n = normals[best];
      Vec2d onFace = best < 2 ? Vec2d{n.x * half.x, p.y} : Vec2d{p.x, n.y * half.y};
      return StartContact(sweep, r + gaps[best], centre + onFace, n, hit);
    }
    const Vec2d q{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
    const Vec2d delta = p - q;
    const double dist2 = Dot(delta, delta);
    if (dist2 <= r * r) {
      const double dist = std::sqrt(dist2);
      return StartContact(sweep, r - dist, centre + q, delta * (1 / dist), hit);
    }
  }

  const double t0 = std::max(tEnter, 0.0);
  const Vec2d e = p + d * t0;
  if (r > 0 && std::fabs(e.x) > half.x && std::fabs(e.y) > half.y) {
    // Entered the grown box beside a corner: only that corner's disc can be reached from here.
    const Vec2d corner{e.x > 0 ? half.x : -half.x, e.y > 0 ? half.y : -half.y};
    double t;
    if (!RayDisc(p, d, corner, r, t) || t > sweep.maxT) return false;
    hit.t = t;
    hit.normal = (p + d * t - corner) * (1 / r);
    hit.point = centre + corner;
    return true;
  }
  FaceContact(sweep, centre, half, enterX, t0, e, hit);
  return true;
}

Segment MakeSegment(Vec2d a, Vec2d b) {
  Segment s{a, b, b - a, {}, 0};
  s.len2 = Dot(s.ab, s.ab);
  if (s.len2 > 0) {
    double len = std::sqrt(s.len2);
    s.side = {-s.ab.y / len, s.ab.x / len};
  }
  return s;
}

bool SweepSegment(const Sweep& sweep, const Segment& segment, SweepHit& hit) {
  const Vec2d a = segment.a, ab = segment.ab, side = segment.side;
  const double len2 = segment.len2;
  if (len2 < kTiny * kTiny) return SweepDisc(sweep, a, 0, hit);
  const double r = sweep.radius;
  const Vec2d p = sweep.origin;
  const Vec2d d = sweep.dir;
  const double s0 = Dot(p - a, side);
  const double v = Dot(d, side);

  if (std::fabs(s0) > r) {
    // Outside the band |s| <= r: no contact yet, and none ever when moving away from it.
    if (s0 * v >= 0) return false;
    // Reaching the band is the earliest any contact can happen.
    double t = (std::fabs(s0) - r) / std::fabs(v);
    if (t > sweep.maxT) return false;
    double u = Dot(p + d * t - a, ab) / len2;
    if (u >= 0 && u <= 1) {
      hit.t = t;
      hit.normal = s0 > 0 ? side : -side;
      hit.point = a + ab * u;
      return true;
    }
  } else {
    const Vec2d q = ClosestPointOnSegment(p, a, segment.b);
    const Vec2d delta = p - q;
    if (Dot(delta, delta) <= r * r) {
      const double dist = Length(delta);
      Vec2d n;
      if (dist > kTiny) {
        n = delta * (1 / dist);
      } else {
        n = v < 0 ? side : (v > 0 ? -side : -d);
      }
      return StartContact(sweep, r - dist, q, n, hit);
    }
  }
  // Beyond an end: the end discs.
  SweepHit atA, atB;
  bool hitA = SweepDisc(sweep, a, 0, atA);
  bool hitB = SweepDisc(sweep, segment.b, 0, atB);
  if (hitA && (!hitB || atA.t <= atB.t)) {
    hit = atA;
    return true;
  }
  if (hitB) {
    hit = atB;
    return true;
  }
  return false;
}

Vec2d ClosestPointOnBox(Vec2d p, Vec2d centre, Vec2d half) {
  return {std::clamp(p.x, centre.x - half.x, centre.x + half.x),
          std::clamp(p.y, centre.y - half.y, centre.y + half.y)};
}

Vec2d ClosestPointOnSegment(Vec2d p, Vec2d a, Vec2d b) {
  Vec2d ab = b - a;
  double len2 = Dot(ab, ab);
  if (len2 <= 0) return a;
  double u = std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0);
  return a + ab * u;
}

bool SegmentTouchesBox(Vec2d a, Vec2d b, Vec2d centre, Vec2d half) {
  // Clip the segment's parameter range to both slabs.
  double lo = 0, hi = 1;
  const double from[2] = {a.x - centre.x, a.y - centre.y};
  const double step[2] = {b.x - a.x, b.y - a.y};
  const double extent[2] = {half.x, half.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0) {
      if (std::fabs(from[axis]) > extent[axis]) return false;
      continue;
    }
    double t1 = (-extent[axis] - from[axis]) / step[axis];
    double t2 = (extent[axis] - from[axis]) / step[axis];
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
    if (lo > hi) return false;
  }
  return true;
}

}  // namespace rb
