// Exact sweeps of a circle (or a ray, radius 0) against one box, disc or segment, and the
// closest-point tests behind the overlap queries. Everything here works in double.
#pragma once

#include <algorithm>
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
inline Sweep MakeSweep(Vec2d origin, Vec2d unitDir, double maxT, double radius) {
  Sweep sweep{origin, unitDir, maxT, radius, {}};
  sweep.invDir = {unitDir.x != 0 ? 1 / unitDir.x : 0, unitDir.y != 0 ? 1 / unitDir.y : 0};
  return sweep;
}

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

// SweepBox in two steps, for a caller that can pass over a box reached too late: where the
// path enters and leaves the box grown by the radius, false when it never does or enters after
// `limit` (a contact is never earlier than the entry); then the exact contact.
struct Slabs {
  double tEnter = 0, tExit = 0;
  bool enterX = false;  // entered through a face across x
};
inline bool BoxSlabs(const Sweep& sweep, Vec2d centre, Vec2d halfSize, double limit, Slabs& slabs);
bool SweepBoxInSlabs(const Sweep& sweep, Vec2d centre, Vec2d halfSize, const Slabs& slabs,
                     SweepHit& hit);
// The same, with its most common case worked out in place: a path from outside that enters
// through a face, not beside a corner, touches the box where it enters the grown box.
inline bool SweepBoxInSlabsInline(const Sweep& sweep, Vec2d centre, Vec2d halfSize,
                                  const Slabs& slabs, SweepHit& hit);
bool SweepSegment(const Sweep& sweep, const Segment& segment, SweepHit& hit);

// True when SweepBox is sure to find no hit, told cheaply: the centre starts beyond one face of
// the box, within that face's span, and does not move towards it, while the circle either does
// not reach the face at all or only touches it (as a leg leaving a wall does). A caller may pass
// over the box then.
inline bool MovesOffFace(const Sweep& sweep, Vec2d centre, Vec2d halfSize);
// The same, giving besides, when the box may be reached, a time no later than any contact
// SweepBox finds (-infinity when it tells nothing): where the path enters the slab across the
// face whose span the centre is in, `face` being 0 for a face across x, 1 across y.
inline bool MovesOffFace(const Sweep& sweep, Vec2d centre, Vec2d halfSize, double& enter,
                         int& face);
// BoxSlabs with `limit` and then SweepBoxInSlabsInline, for a path MovesOffFace found entering
// the slab across `face` at a positive `enter`: with the same answer, without the slab test.
inline bool SweepBoxThroughFace(const Sweep& sweep, Vec2d centre, Vec2d halfSize, int face,
                                double enter, double limit, SweepHit& hit);
// Either of the two, as what MovesOffFace told allows.
inline bool SweepBoxFrom(const Sweep& sweep, Vec2d centre, Vec2d halfSize, int face, double enter,
                         double limit, SweepHit& hit);

Vec2d ClosestPointOnBox(Vec2d p, Vec2d centre, Vec2d halfSize);
Vec2d ClosestPointOnSegment(Vec2d p, Vec2d a, Vec2d b);
// Closed boxes: touching counts.
bool SegmentTouchesBox(Vec2d a, Vec2d b, Vec2d centre, Vec2d halfSize);

inline bool BoxSlabs(const Sweep& sweep, Vec2d centre, Vec2d half, double limit, Slabs& slabs) {
  const Vec2d p = sweep.origin - centre;
  const Vec2d d = sweep.dir;
  // Slabs of the box grown by r on every side: most boxes are rejected here. A circle in
  // contact at the start has its centre inside the grown box, so it always passes.
  const double ex = half.x + sweep.radius, ey = half.y + sweep.radius;
  double tEnter = -INFINITY, tExit = INFINITY;
  bool enterX = false;
  if (d.x != 0) {
    double t1 = (-ex - p.x) * sweep.invDir.x, t2 = (ex - p.x) * sweep.invDir.x;
    tEnter = std::min(t1, t2);
    tExit = std::max(t1, t2);
    enterX = true;
  } else if (std::fabs(p.x) > ex) {
    return false;
  }
  if (d.y != 0) {
    double t1 = (-ey - p.y) * sweep.invDir.y, t2 = (ey - p.y) * sweep.invDir.y;
    double enter = std::min(t1, t2);
    // Without branches: which box a path meets is anyone's guess.
    enterX = enterX & !(enter > tEnter);
    tEnter = std::max(tEnter, enter);
    tExit = std::min(tExit, std::max(t1, t2));
  } else if (std::fabs(p.y) > ey) {
    return false;
  }
  if ((tEnter > tExit) | (tExit < 0) | (tEnter > std::min(sweep.maxT, limit))) return false;
  slabs = {tEnter, tExit, enterX};
  return true;
}

// Where a path that enters the grown box at t through a face across x (`enterX`) or y touches
// the box; e is the centre at t, relative to the box's centre.
inline void FaceContact(const Sweep& sweep, Vec2d centre, Vec2d half, bool enterX, double t,
                        Vec2d e, SweepHit& hit) {
  const Vec2d d = sweep.dir;
  Vec2d n = enterX ? Vec2d{d.x > 0 ? -1.0 : 1.0, 0} : Vec2d{0, d.y > 0 ? -1.0 : 1.0};
  Vec2d onFace = enterX ? Vec2d{n.x * half.x, std::clamp(e.y, -half.y, half.y)}
                        : Vec2d{std::clamp(e.x, -half.x, half.x), n.y * half.y};
  hit.t = t;
  hit.normal = n;
  hit.point = centre + onFace;
}

inline bool SweepBoxInSlabsInline(const Sweep& sweep, Vec2d centre, Vec2d half, const Slabs& slabs,
                                  SweepHit& hit) {
  if (slabs.tEnter > 0) {
    const Vec2d e = (sweep.origin - centre) + sweep.dir * slabs.tEnter;
    if (!(sweep.radius > 0 && std::fabs(e.x) > half.x && std::fabs(e.y) > half.y)) {
      FaceContact(sweep, centre, half, slabs.enterX, slabs.tEnter, e, hit);
      return true;
    }
  }
  return SweepBoxInSlabs(sweep, centre, half, slabs, hit);
}

// MovesOffFace across one axis: p, the centre's offset from the box's centre, lies beyond the
// face at `half` (|p| > half) and inside the other axis's span; d is the direction on this axis.
// It repeats, on one axis, the arithmetic SweepBox works through there, so that its answer is
// SweepBox's own: beyond the box grown by r and not moving in, the slabs reject the path; at
// most touching the face, the other axis adds nothing to the distance and the start contact
// finds the circle not moving in.
[[gnu::always_inline]] inline bool MovesOffFace(double p, double half, double d, double r) {
  if (p > 0 ? d < 0 : d > 0) return false;
  if (std::fabs(p) > half + r) return true;
  const double delta = p > 0 ? p - half : p + half;
  const double dist2 = delta * delta;
  return dist2 > 0 && dist2 <= r * r && r - std::sqrt(dist2) <= kContactSlop;
}

inline bool MovesOffFace(const Sweep& sweep, Vec2d centre, Vec2d half) {
  double enter;
  int face;
  return MovesOffFace(sweep, centre, half, enter, face);
}

// Where the path enters the slab across one axis (p and e: the centre's offset and the grown
// half size on it), worked out as BoxSlabs does, so that its entry is never earlier.
inline double SlabEntry(double p, double e, double inverse) {
  return std::min((-e - p) * inverse, (e - p) * inverse);
}

[[gnu::always_inline]] inline bool MovesOffFace(const Sweep& sweep, Vec2d centre, Vec2d half,
                                                double& enter, int& face) {
  const Vec2d p = sweep.origin - centre;
  const double ax = std::fabs(p.x), ay = std::fabs(p.y);
  enter = -INFINITY;
  face = -1;
  if (ay < half.y && ax > half.x) {
    if (MovesOffFace(p.x, half.x, sweep.dir.x, sweep.radius)) return true;
    if (sweep.dir.x != 0) enter = SlabEntry(p.x, half.x + sweep.radius, sweep.invDir.x);
    face = 0;
  } else if (ax < half.x && ay > half.y) {
    if (MovesOffFace(p.y, half.y, sweep.dir.y, sweep.radius)) return true;
    if (sweep.dir.y != 0) enter = SlabEntry(p.y, half.y + sweep.radius, sweep.invDir.y);
    face = 1;
  }
  return false;
}

// The centre lies within the span of the face (strictly inside the box's slab across the other
// axis, and so inside the grown one), and enters the face's slab at enter > 0. BoxSlabs then
// enters the grown box there, through that face: its entry into the other slab is negative. It
// leaves the face's slab after entering it, and the other slab at a positive time: the path
// misses the box only when that exit comes before the entry. A path along the face never
// leaves the other slab.
[[gnu::always_inline]] inline bool SweepBoxThroughFace(const Sweep& sweep, Vec2d centre, Vec2d half,
                                                       int face, double enter, double limit,
                                                       SweepHit& hit) {
  if (enter > std::min(sweep.maxT, limit)) return false;
  const Vec2d p = sweep.origin - centre;
  const bool acrossX = face == 0;
  const double along = acrossX ? sweep.dir.y : sweep.dir.x;
  if (along != 0) {
    const double po = acrossX ? p.y : p.x;
    const double e = (acrossX ? half.y : half.x) + sweep.radius;
    const double inverse = acrossX ? sweep.invDir.y : sweep.invDir.x;
    if (enter > std::max((-e - po) * inverse, (e - po) * inverse)) return false;
  }
  const Vec2d at = p + sweep.dir * enter;
  if (sweep.radius > 0 && std::fabs(at.x) > half.x && std::fabs(at.y) > half.y) {
    // Beside a corner: the slab test and the corner's disc.
    Slabs slabs;
    return BoxSlabs(sweep, centre, half, limit, slabs) &&
           SweepBoxInSlabs(sweep, centre, half, slabs, hit);
  }
  FaceContact(sweep, centre, half, acrossX, enter, at, hit);
  return true;
}

[[gnu::always_inline]] inline bool SweepBoxFrom(const Sweep& sweep, Vec2d centre, Vec2d half,
                                                int face, double enter, double limit,
                                                SweepHit& hit) {
  if (enter > 0) return SweepBoxThroughFace(sweep, centre, half, face, enter, limit, hit);
  Slabs slabs;
  return BoxSlabs(sweep, centre, half, limit, slabs) &&
         SweepBoxInSlabsInline(sweep, centre, half, slabs, hit);
}

}  // namespace rb
