// Exact sweeps of a circle (or a ray, radius 0) against one box, disc or segment, and the
// closest-point tests behind the overlap queries. Everything here works in double.
#pragma once

#include <cmath>

namespace rb {

struct Vec2d {
  double x = 0, y = 0;
  constexpr Vec2d operator+(Vec2d o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2d operator-(Vec2d o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2d operator-() const { return {-x, -y}; }
  constexpr Vec2d operator*(double s) const { return {x * s, y * s}; }
};
constexpr double Dot(Vec2d a, Vec2d b) {
  return a.x * b.x + a.y * b.y;
}
inline double Length(Vec2d v) {
  return std::sqrt(Dot(v, v));
}

// A circle of `radius` moving from `origin` along the unit vector `dir` for at most `maxT`.
// invDir holds 1 / dir per axis (unused on an axis where dir is 0); MakeSweep fills it.
struct Sweep {
  Vec2d origin;
  Vec2d dir;
  double maxT = 0;
  double radius = 0;
  Vec2d invDir;
};
Sweep MakeSweep(Vec2d origin, Vec2d unitDir, double maxT, double radius);

// t: distance travelled by the circle's centre; point: contact on the shape's surface;
// normal: unit, out of the shape towards the circle.
struct SweepHit {
  double t = 0;
  Vec2d point;
  Vec2d normal;
};

// A circle that overlaps a shape by no more than this counts as touching it: it hits at t = 0
// when it moves into the shape and misses when it moves away or along it. A cast from a contact
// centre (a hit point moved out by the radius, give or take float rounding) then never stops on
// the surface it starts against.
constexpr double kContactSlop = 1e-4;

// A segment with what every sweep against it needs worked out once.
struct Segment {
  Vec2d a, b, ab;
  Vec2d side;  // unit normal of ab, to its left
  double len2 = 0;
};
Segment MakeSegment(Vec2d a, Vec2d b);

// Each returns true and fills `hit` when the sweep reaches the shape within maxT. A circle that
// starts deeper in the shape than the slop hits at t = 0, its normal being the separation
// direction (from the shape towards the circle's centre); when that direction is undefined
// (the centre exactly at a disc's centre, or on a segment moving along it) the normal is -dir.
// A centre inside a box separates through the nearest face, ties going to the face most opposed
// to the motion.
bool SweepDisc(const Sweep& sweep, Vec2d centre, double discRadius, SweepHit& hit);
bool SweepBox(const Sweep& sweep, Vec2d centre, Vec2d halfSize, SweepHit& hit);
bool SweepSegment(const Sweep& sweep, const Segment& segment, SweepHit& hit);

Vec2d ClosestPointOnBox(Vec2d p, Vec2d centre, Vec2d halfSize);
Vec2d ClosestPointOnSegment(Vec2d p, Vec2d a, Vec2d b);
// Closed boxes: touching counts.
bool SegmentTouchesBox(Vec2d a, Vec2d b, Vec2d centre, Vec2d halfSize);

}  // namespace rb
