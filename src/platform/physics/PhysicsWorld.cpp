// Shape bookkeeping and the queries of the physics world: the grid narrows every cast and
// overlap down to the shapes near it, the exact tests live in ShapeSweep.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/Debug.h"

namespace rb {
namespace {

// Shapes are binned, and casts search, a little wider than their geometry, so that float
// rounding at a cell border never hides a shape.
constexpr double kBinPad = 1e-3;
// Coordinates beyond this are refused: the grid must be able to cover the world.
constexpr double kMaxCoordinate = 1e9;
// A shape whose bounds would cover more base cells than this is kept out of the grid.
constexpr size_t kMaxShapeCells = 12;
// Up to this many shapes in the cells, a cast tests each of them: cheaper than the walk.
constexpr size_t kFewCellShapes = 16;

Vec2d ToD(Vector2 v) {
  return {v.x, v.y};
}
Vector2 ToF(Vec2d v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

std::string Describe(Vector2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g, %g)", v.x, v.y);
  return text;
}

std::string Describe(ShapeId id) {
  return std::to_string(id.index) + ":" + std::to_string(id.generation);
}

bool Usable(float v) {
  return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}
bool Usable(Vector2 v) {
  return Usable(v.x) && Usable(v.y);
}

void Warn(const char* operation, const std::string& what) {
  Debug::LogWarning(std::string("[PhysicsWorld] ") + operation + ": " + what);
}

// Says why a cast's arguments cannot mean anything.
[[gnu::cold]] [[gnu::noinline]] void WarnUnusable(const char* operation, Vector2 origin,
                                                  float radius, bool ray, Vector2 direction,
                                                  float distance, double length) {
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) {
    Warn(operation, "origin " + Describe(origin) + " is not finite; no hit");
  } else if (!std::isfinite(length) || length == 0) {
    Warn(operation, "direction " + Describe(direction) + " is zero or not finite; no hit");
  } else if (!std::isfinite(distance) || distance <= 0) {
    Warn(operation, "distance " + std::to_string(distance) + " is not positive; no hit");
  } else if (!ray && (!std::isfinite(radius) || radius <= 0)) {
    Warn(operation, "radius " + std::to_string(radius) + " is not positive; no hit");
  }
}

// Checks a cast's arguments and normalises its direction; false (after a warning) when the cast
// cannot mean anything.
[[gnu::always_inline]] inline bool CheckedSweep(const char* operation, Vector2 origin, float radius,
                                                bool ray, Vector2 direction, float distance,
                                                Sweep& sweep) {
  const Vec2d d = ToD(direction);
  const double length = Length(d);
  const bool usable = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(length) &&
                      length != 0 && std::isfinite(distance) && distance > 0 &&
                      (ray || (std::isfinite(radius) && radius > 0));
  if (!usable) [[unlikely]] {
    WarnUnusable(operation, origin, radius, ray, direction, distance, length);
    return false;
  }
  sweep = MakeSweep(ToD(origin), d * (1 / length), distance, ray ? 0.0 : radius);
  return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(float cellSize)
    : grid_(std::isfinite(cellSize) && cellSize > 0 ? cellSize : 1.0) {
  baseCell_ = grid_.CellSize();
  if (baseCell_ != cellSize) Warn("PhysicsWorld", "cell size must be positive; using 1");
}

// --- shapes ---

bool PhysicsWorld::SetGeometry(Slot& slot, const ShapeGeometry& geometry, const char* operation) {
  if (const auto* box = std::get_if<BoxShape>(&geometry)) {
    if (!Usable(box->center) || !Usable(box->halfSize)) {
      Warn(operation, "box " + Describe(box->center) + " " + Describe(box->halfSize) +
                          " is not finite or beyond 1e9; ignored");
      return false;
    }
    slot.kind = Kind::Box;
    slot.center = ToD(box->center);
    slot.half = {std::fabs(box->halfSize.x), std::fabs(box->halfSize.y)};
    slot.segments.clear();
  } else if (const auto* circle = std::get_if<CircleShape>(&geometry)) {
    if (!Usable(circle->center) || !Usable(circle->radius)) {
      Warn(operation, "circle " + Describe(circle->center) + " r " +
                          std::to_string(circle->radius) + " is not finite or beyond 1e9; ignored");
      return false;
    }
    slot.kind = Kind::Circle;
    slot.center = ToD(circle->center);
    slot.half = {std::fabs(circle->radius), std::fabs(circle->radius)};
    slot.segments.clear();
  } else {
    const auto& edge = std::get<EdgeShape>(geometry);
    if (edge.points.size() < 2) {
      Warn(operation, "an edge needs two points or more; ignored");
      return false;
    }
    for (Vector2 p : edge.points) {
      if (!Usable(p)) {
        Warn(operation, "edge point " + Describe(p) + " is not finite or beyond 1e9; ignored");
        return false;
      }
    }
    slot.kind = Kind::Edge;
    slot.segments.clear();
    for (size_t i = 0; i + 1 < edge.points.size(); ++i) {
      slot.segments.push_back(MakeSegment(ToD(edge.points[i]), ToD(edge.points[i + 1])));
    }
    Vec2d lo = ToD(edge.points[0]), hi = lo;
    for (Vector2 point : edge.points) {
      Vec2d p = ToD(point);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    slot.bounds = {lo, hi};
    return true;
  }
  slot.bounds = {slot.center - slot.half, slot.center + slot.half};
  return true;
}

ShapeId PhysicsWorld::Add(const ShapeGeometry& geometry, int layer, std::string_view tag,
                          void* userData) {
  Slot staged;
  if (!SetGeometry(staged, geometry, "Add")) return {};
  if (layer < 0 || layer >= kLayerCount) {
    Warn("Add", "layer " + std::to_string(layer) + " is outside 0..31; using 0");
    layer = 0;
  }
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    slots_.back().generation = 1;
    bodies_.emplace_back();
    slotStamp_.push_back(0);
  }
  Slot& slot = slots_[index];
  uint32_t generation = slot.generation;
  slot = std::move(staged);
  slot.generation = generation;
  slot.alive = true;
  slot.enabled = true;
  slot.layer = static_cast<uint8_t>(layer);
  slot.tagId = InternTag(tag);
  slot.tag = tags_[slot.tagId];
  slot.userData = userData;
  ++count_;
  SyncBody(index);
  Place(index);
  return {index, generation};
}

bool PhysicsWorld::Update(ShapeId id, const ShapeGeometry& geometry) {
  Slot* slot = Find(id, "Update");
  if (!slot || !SetGeometry(*slot, geometry, "Update")) return false;
  SyncBody(id.index);
  Place(id.index);
  return true;
}

void PhysicsWorld::SetEnabled(ShapeId id, bool enabled) {
  if (Slot* slot = Find(id, "SetEnabled")) {
    slot->enabled = enabled;
    SyncBody(id.index);
  }
}

void PhysicsWorld::SetLayer(ShapeId id, int layer) {
  Slot* slot = Find(id, "SetLayer");
  if (!slot) return;
  if (layer < 0 || layer >= kLayerCount) {
    Warn("SetLayer", "layer " + std::to_string(layer) + " is outside 0..31; unchanged");
    return;
  }
  slot->layer = static_cast<uint8_t>(layer);
  SyncBody(id.index);
}

void PhysicsWorld::SetTag(ShapeId id, std::string_view tag) {
  if (Slot* slot = Find(id, "SetTag")) {
    slot->tagId = InternTag(tag);
    slot->tag = tags_[slot->tagId];
  }
}

void PhysicsWorld::Remove(ShapeId id) {
  Slot* slot = Find(id, "Remove");
  if (!slot) return;
  grid_.Erase(id.index, slot->cells);
  slot->cells.clear();
  List(id.index, Listing::None);
  slot->segments.clear();
  slot->alive = false;
  slot->userData = nullptr;
  SyncBody(id.index);
  if (++slot->generation == 0) slot->generation = 1;
  freeSlots_.push_back(id.index);
  --count_;
}

bool PhysicsWorld::Contains(ShapeId id) const {
  return id.index < slots_.size() && slots_[id.index].alive &&
         slots_[id.index].generation == id.generation;
}

bool PhysicsWorld::IsEnabled(ShapeId id) const {
  const Slot* slot = Find(id, "IsEnabled");
  return slot && slot->enabled;
}

int PhysicsWorld::GetLayer(ShapeId id) const {
  const Slot* slot = Find(id, "GetLayer");
  return slot ? slot->layer : 0;
}

std::string_view PhysicsWorld::GetTag(ShapeId id) const {
  const Slot* slot = Find(id, "GetTag");
  return slot ? slot->tag : std::string_view();
}

void* PhysicsWorld::GetUserData(ShapeId id) const {
  const Slot* slot = Find(id, "GetUserData");
  return slot ? slot->userData : nullptr;
}

int PhysicsWorld::TagId(std::string_view tag) const {
  auto it = tagIds_.find(tag);
  return it == tagIds_.end() ? -1 : it->second;
}

int PhysicsWorld::InternTag(std::string_view tag) {
  auto it = tagIds_.find(tag);
  if (it != tagIds_.end()) return it->second;
  int id = static_cast<int>(tags_.size());
  tags_.emplace_back(tag);
  tagIds_.emplace(tags_.back(), id);
  return id;
}

PhysicsWorld::Slot* PhysicsWorld::Find(ShapeId id, const char* operation) {
  return const_cast<Slot*>(std::as_const(*this).Find(id, operation));
}

const PhysicsWorld::Slot* PhysicsWorld::Find(ShapeId id, const char* operation) const {
  if (Contains(id)) return &slots_[id.index];
  Warn(operation, "unknown shape id " + Describe(id) + "; ignored");
  return nullptr;
}

void PhysicsWorld::SyncBody(uint32_t index) {
  const Slot& slot = slots_[index];
  Body& body = bodies_[index];
  if (slot.listing == Listing::Big) bigChanged_ = true;
  if (slot.listing == Listing::Cells) cellShapesChanged_ = true;
  body.layerBit = slot.alive && slot.enabled ? 1u << slot.layer : 0u;
  body.kind = slot.kind;
  body.center = slot.center;
  body.half = slot.half;
  body.bounds = slot.bounds;
  if (slot.kind == Kind::Edge) {
    body.bound = INFINITY;
    return;
  }
  body.bound = slot.kind == Kind::Circle ? slot.half.x : std::sqrt(Dot(slot.half, slot.half));
  extent_ = std::max(
      extent_, std::fabs(slot.center.x) + std::fabs(slot.center.y) + slot.half.x + slot.half.y);
}

// --- broad phase ---

void PhysicsWorld::CellsOf(const Slot& slot, std::vector<uint32_t>& out) const {
  out.clear();
  if (slot.kind != Kind::Edge) {
    grid_.CellsOfBox(slot.bounds.Grown(kBinPad), out);
    return;
  }
  for (const Segment& segment : slot.segments) {
    grid_.CellsOfSegment(segment.a, segment.b, kBinPad, out);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::List(uint32_t index, Listing listing) {
  Slot& slot = slots_[index];
  if (slot.listing == listing) return;
  auto drop = [index](std::vector<uint32_t>& list) {
    list.erase(std::find(list.begin(), list.end(), index));
  };
  if (slot.listing == Listing::Big) drop(bigShapes_);
  if (slot.listing == Listing::Cells) drop(cellShapes_);
  if (listing == Listing::Big) bigShapes_.push_back(index);
  if (listing == Listing::Cells) cellShapes_.push_back(index);
  if (slot.listing == Listing::Big || listing == Listing::Big) bigChanged_ = true;
  if (slot.listing == Listing::Cells || listing == Listing::Cells) cellShapesChanged_ = true;
  slot.listing = listing;
}

bool PhysicsWorld::IsBig(const Slot& slot) const {
  const double columns = (slot.bounds.max.x - slot.bounds.min.x) / baseCell_ + 1;
  const double rows = (slot.bounds.max.y - slot.bounds.min.y) / baseCell_ + 1;
  return columns * rows > kMaxShapeCells;
}

void PhysicsWorld::Place(uint32_t index) {
  Slot& slot = slots_[index];
  List(index, IsBig(slot) ? Listing::Big : Listing::Cells);
  if (slot.listing == Listing::Big) {
    grid_.Erase(index, slot.cells);
    slot.cells.clear();
    return;
  }
  if (!grid_.Covers(slot.bounds.Grown(kBinPad))) {
    Rebuild();
    return;
  }
  CellsOf(slot, scratchCells_);
  if (scratchCells_ == slot.cells) return;
  grid_.Erase(index, slot.cells);
  slot.cells.swap(scratchCells_);
  grid_.Insert(index, slot.cells);
}

void PhysicsWorld::Rebuild() {
  // Lay the grid tightly over the shapes it lists, so a cast walks only where they are. With
  // the cells centred as below, a brick sliding down a row steps outside once, half-way.
  bool any = false;
  Aabb all;
  for (const Slot& slot : slots_) {
    if (slot.listing != Listing::Cells) continue;
    all = any ? all.Union(slot.bounds) : slot.bounds;
    any = true;
  }
  if (!any) return;
  Aabb area = all.Grown(kBinPad);
  // Cells centred on whole multiples of the cell size, where bricks laid out on a unit board
  // sit: each of them then lies in a single cell instead of straddling four.
  area.min.x = (std::floor(area.min.x / baseCell_ - 0.5) + 0.5) * baseCell_;
  area.min.y = (std::floor(area.min.y / baseCell_ - 0.5) + 0.5) * baseCell_;
  grid_.Reset(area);
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    slot.cells.clear();
    if (slot.listing != Listing::Cells) continue;
    CellsOf(slot, slot.cells);
    grid_.Insert(i, slot.cells);
  }
}

uint32_t PhysicsWorld::NextStamp() const {
  if (++stamp_ == 0) {
    std::fill(slotStamp_.begin(), slotStamp_.end(), 0);
    stamp_ = 1;
  }
  return stamp_;
}

bool PhysicsWorld::Selected(const Slot& slot, uint32_t layerMask) const {
  return slot.alive && slot.enabled && ((layerMask >> slot.layer) & 1u);
}

// --- exact tests ---

bool PhysicsWorld::TestSweep(const Slot& slot, const Sweep& sweep, SweepHit& hit) {
  switch (slot.kind) {
    case Kind::Box:
      return SweepBox(sweep, slot.center, slot.half, hit);
    case Kind::Circle:
      return SweepDisc(sweep, slot.center, slot.half.x, hit);
    case Kind::Edge:
      break;
  }
  bool found = false;
  for (const Segment& segment : slot.segments) {
    SweepHit h;
    if (SweepSegment(sweep, segment, h) && (!found || h.t < hit.t)) {
      hit = h;
      found = true;
    }
  }
  return found;
}

bool PhysicsWorld::SweepWithin(uint32_t index, const Sweep& sweep, double limit,
                               SweepHit& hit) const {
  const Body& body = bodies_[index];
  Slabs slabs;
  switch (body.kind) {
    case Kind::Box:
      return BoxSlabs(sweep, body.center, body.half, limit, slabs) &&
             SweepBoxInSlabsInline(sweep, body.center, body.half, slabs, hit);
    case Kind::Circle:
      // A disc lies inside its bounds: its contact is no earlier than theirs.
      return BoxSlabs(sweep, body.center, body.half, limit, slabs) &&
             SweepDisc(sweep, body.center, body.half.x, hit);
    case Kind::Edge:
      break;
  }
  return TestSweep(slots_[index], sweep, hit);
}

bool PhysicsWorld::TouchesCircle(const Slot& slot, Vec2d center, double radius) {
  auto within = [&](Vec2d p) {
    Vec2d d = center - p;
    return Dot(d, d) <= radius * radius;
  };
  switch (slot.kind) {
    case Kind::Box:
      return within(ClosestPointOnBox(center, slot.center, slot.half));
    case Kind::Circle: {
      Vec2d d = center - slot.center;
      double reach = radius + slot.half.x;
      return Dot(d, d) <= reach * reach;
    }
    case Kind::Edge:
      break;
  }
  for (const Segment& segment : slot.segments) {
    if (within(ClosestPointOnSegment(center, segment.a, segment.b))) return true;
  }
  return false;
}

bool PhysicsWorld::TouchesBox(const Slot& slot, Vec2d center, Vec2d half) {
  switch (slot.kind) {
    case Kind::Box:
      return std::fabs(center.x - slot.center.x) <= half.x + slot.half.x &&
             std::fabs(center.y - slot.center.y) <= half.y + slot.half.y;
    case Kind::Circle: {
      Vec2d d = ClosestPointOnBox(slot.center, center, half) - slot.center;
      return Dot(d, d) <= slot.half.x * slot.half.x;
    }
    case Kind::Edge:
      break;
  }
  for (const Segment& segment : slot.segments) {
    if (SegmentTouchesBox(segment.a, segment.b, center, half)) return true;
  }
  return false;
}

// --- queries ---

[[gnu::always_inline]] inline void PhysicsWorld::MakeContact(const SweepHit& hit,
                                                             const Sweep& sweep, CastContact& out) {
  out.point = ToF(hit.point);
  out.normal = ToF(hit.normal);
  out.centroid = ToF(sweep.origin + sweep.dir * hit.t);
  out.distance = static_cast<float>(hit.t);
  out.fraction = static_cast<float>(hit.t / sweep.maxT);
}

void PhysicsWorld::DescribeShape(uint32_t index, CastHit& out) const {
  const Slot& slot = slots_[index];
  out.shape = {index, slot.generation};
  out.layer = slot.layer;
  out.tagId = slot.tagId;
  out.tag = slot.tag;
  out.userData = slot.userData;
}

void PhysicsWorld::MakeHit(uint32_t index, const SweepHit& hit, const Sweep& sweep,
                           CastHit& out) const {
  MakeContact(hit, sweep, out);
  DescribeShape(index, out);
}

inline void PhysicsWorld::Keep(CastSearch& search, const SweepHit& hit, uint32_t index) {
  // Ties go to the lowest slot, whatever the order the shapes come in. Until a hit is found
  // the best is at the cast's length, and no slot has its index.
  if (hit.t < search.best.t || (hit.t == search.best.t && index < search.bestIndex)) {
    search.best = hit;
    search.bestIndex = index;
  }
}

void PhysicsWorld::UniteCellShapes() const {
  // Empty (min above max) while no shape in the cells is switched on.
  Aabb all{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (uint32_t i : cellShapes_) {
    if (bodies_[i].layerBit != 0) all = all.Union(bodies_[i].bounds);
  }
  cellShapesBounds_ = all;
  cellShapesChanged_ = false;
}

void PhysicsWorld::ListBig() const {
  bigBoxes_.clear();
  bigOthers_.clear();
  // Each box goes to the side its thin axis points to from the middle of them all. Any side
  // would do for the answer (a side is passed over only when the caster is clear of every box
  // on it); this one makes the inner edges those of the field.
  Aabb all{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (uint32_t i : bigShapes_) {
    if (bodies_[i].kind == Kind::Box) all = all.Union(bodies_[i].bounds);
  }
  const Vec2d middle = (all.min + all.max) * 0.5;
  bigEdges_ = {-INFINITY, INFINITY, -INFINITY, INFINITY};
  for (uint32_t i : bigShapes_) {
    const Body& body = bodies_[i];
    if (body.kind != Kind::Box) {
      bigOthers_.push_back(i);
      continue;
    }
    const bool acrossX = body.half.x <= body.half.y;
    const BigSide side = acrossX ? (body.center.x < middle.x ? kLeft : kRight)
                                 : (body.center.y < middle.y ? kBottom : kTop);
    // Worked out as a cast's own test of a box starts: its offset from the centre against the
    // half size.
    const double c = acrossX ? body.center.x : body.center.y;
    const double h = acrossX ? body.half.x : body.half.y;
    double& edge = bigEdges_[side];
    edge = side == kLeft || side == kBottom ? std::max(edge, c + h) : std::min(edge, c - h);
    bigBoxes_.push_back({body.center, body.half, body.layerBit, i, side});
  }
  bigChanged_ = false;
}

[[gnu::always_inline]] inline void PhysicsWorld::SweepBig(CastSearch& search) const {
  if (bigChanged_) [[unlikely]]
    ListBig();
  const Sweep& sweep = search.sweep;
  const uint32_t layerMask = search.layerMask;
  // A caster whose centre lies inside a side's inner edge by more than its radius (and the
  // margin of the rounding), and moves away from that side or along it, reaches none of its
  // boxes: across that axis it lies beyond each of them by more than the radius, where both
  // MovesOffFace and the slab test turn it away. Only the side behind on each axis is looked
  // at: from inside the field that leaves the sides ahead and the wall a leg starts against.
  const double pad = search.pad;
  uint32_t masks[kSideCount] = {layerMask, layerMask, layerMask, layerMask};
  if (sweep.dir.x >= 0) {
    if (sweep.origin.x - pad > bigEdges_[kLeft]) masks[kLeft] = 0;
  } else if (sweep.origin.x + pad < bigEdges_[kRight]) {
    masks[kRight] = 0;
  }
  if (sweep.dir.y >= 0) {
    if (sweep.origin.y - pad > bigEdges_[kBottom]) masks[kBottom] = 0;
  } else if (sweep.origin.y + pad < bigEdges_[kTop]) {
    masks[kTop] = 0;
  }
  SweepHit h;
  for (const BigBox& box : bigBoxes_) {
    // A box the caster leaves or turns its back on is passed over by its faces (the wall a leg
    // bounced off), and so is one it can reach no sooner than the best hit so far.
    double enter;
    int face;
    if (!(box.layerBit & masks[box.side]) ||
        MovesOffFace(sweep, box.center, box.half, enter, face) || enter > search.best.t)
      continue;
    if (SweepBoxFrom(sweep, box.center, box.half, face, enter, search.best.t, h))
      Keep(search, h, box.index);
  }
  for (uint32_t i : bigOthers_) {
    if ((bodies_[i].layerBit & layerMask) && SweepWithin(i, sweep, search.best.t, h)) {
      Keep(search, h, i);
    }
  }
}

template <bool kStamped>
void PhysicsWorld::SweepEach(const std::vector<uint32_t>& indices, CastSearch& search,
                             uint32_t stamp) const {
  const Sweep& sweep = search.sweep;
  const double ox = sweep.origin.x, oy = sweep.origin.y, dx = sweep.dir.x, dy = sweep.dir.y;
  const double pad = search.pad;
  const uint32_t layerMask = search.layerMask;
  const Body* bodies = bodies_.data();
  double limit = search.best.t;
  double halfLimit = limit / 2;
  // The box the caster's centre sweeps up to the limit, grown by the pad: a shape whose bounds
  // lie outside it is out of reach, as below.
  Aabb reach;
  auto cover = [&] {
    const double ex = ox + dx * limit, ey = oy + dy * limit;
    reach =
        Aabb{{std::min(ox, ex), std::min(oy, ey)}, {std::max(ox, ex), std::max(oy, ey)}}.Grown(pad);
  };
  cover();
  if constexpr (!kStamped) {
    // A path that stays clear of the box around them all reaches none of them.
    const Aabb& all = CellShapesBounds();
    if ((all.max.x < reach.min.x) | (all.min.x > reach.max.x) | (all.max.y < reach.min.y) |
        (all.min.y > reach.max.y))
      return;
  }
  SweepHit h;
  for (uint32_t i : indices) {
    if constexpr (kStamped) {
      if (slotStamp_[i] == stamp) continue;
      slotStamp_[i] = stamp;
    }
    const Body& body = bodies[i];
    if (!(body.layerBit & layerMask)) continue;
    const Aabb& b = body.bounds;
    if ((b.max.x < reach.min.x) | (b.min.x > reach.max.x) | (b.max.y < reach.min.y) |
        (b.min.y > reach.max.y))
      continue;
    // The caster touches a box or disc only with its centre within `reach` of the shape's: the
    // shape is out of reach when the path's line passes that circle by, or when the circle lies
    // wholly behind the start or wholly past the limit (outside limit / 2 +- (reach + limit / 2)
    // along the path). The margin in `pad` keeps this on the safe side of the rounding: a shape
    // passed over here is one the exact test finds no hit on within the limit. An edge's reach
    // is infinite: it is always swept.
    const double cx = body.center.x - ox, cy = body.center.y - oy;
    const double bound = body.bound + pad;
    const double along = cx * dx + cy * dy;
    if ((std::fabs(cx * dy - cy * dx) > bound) | (std::fabs(along - halfLimit) > bound + halfLimit))
      continue;
    if (body.kind == Kind::Box) {
      double enter;
      int face;
      if (MovesOffFace(sweep, body.center, body.half, enter, face) ||
          !SweepBoxFrom(sweep, body.center, body.half, face, enter, limit, h))
        continue;
    } else if (!SweepWithin(i, sweep, limit, h)) {
      continue;
    }
    Keep(search, h, i);
    if (search.best.t < limit) {
      limit = search.best.t;
      halfLimit = limit / 2;
      cover();
    }
  }
}

void PhysicsWorld::SweepCells(CastSearch& search) const {
  const Sweep& sweep = search.sweep;
  const uint32_t stamp = NextStamp();
  grid_.Walk(
      sweep, sweep.radius + kBinPad,
      [&](uint32_t cell) { SweepEach<true>(grid_.Items(cell), search, stamp); },
      [&](double t) { return search.bestIndex != kNoHit && search.best.t < t; },
      // Nothing in the cells past the nearest big shape can come first.
      search.best.t);
}

[[gnu::always_inline]] inline uint32_t PhysicsWorld::Cast(const char* operation, Vector2 origin,
                                                          float radius, bool ray, Vector2 direction,
                                                          float distance, uint32_t layerMask,
                                                          CastContact& contact) const {
  Sweep sweep;
  if (!CheckedSweep(operation, origin, radius, ray, direction, distance, sweep)) return kNoHit;
  // A circle of radius r touching a box of half size h has its centre within |h| + r of the
  // box's. The margin dwarfs the rounding of the quick rejection's sums and of the exact
  // tests', whatever the size of the coordinates and of the radius.
  const double margin = 1e-9 * (1 + std::fabs(sweep.origin.x) + std::fabs(sweep.origin.y) +
                                sweep.maxT + sweep.radius + extent_);
  CastSearch s{sweep, layerMask, sweep.radius + margin, kNoHit, {}};
  s.best.t = sweep.maxT;
  SweepBig(s);
  if (cellShapes_.size() <= kFewCellShapes) {
    SweepEach<false>(cellShapes_, s, 0);
  } else {
    SweepCells(s);
  }
  if (s.bestIndex != kNoHit) MakeContact(s.best, sweep, contact);
  return s.bestIndex;
}

std::optional<CastHit> PhysicsWorld::CastOrNot(const char* operation, Vector2 origin, float radius,
                                               bool ray, Vector2 direction, float distance,
                                               uint32_t layerMask) const {
  CastHit hit;
  const uint32_t index = Cast(operation, origin, radius, ray, direction, distance, layerMask, hit);
  if (index == kNoHit) return {};
  DescribeShape(index, hit);
  return hit;
}

std::optional<CastHit> PhysicsWorld::CastNaive(const char* operation, Vector2 origin, float radius,
                                               bool ray, Vector2 direction, float distance,
                                               uint32_t layerMask) const {
  Sweep sweep;
  if (!CheckedSweep(operation, origin, radius, ray, direction, distance, sweep)) return {};
  // The reference: every shape, each swept in full.
  bool found = false;
  SweepHit best;
  uint32_t bestIndex = 0;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    SweepHit h;
    if (!Selected(slots_[i], layerMask) || !TestSweep(slots_[i], sweep, h)) continue;
    if (!found || h.t < best.t || (h.t == best.t && i < bestIndex)) {
      best = h;
      bestIndex = i;
      found = true;
    }
  }
  if (!found) return {};
  CastHit hit;
  MakeHit(bestIndex, best, sweep, hit);
  return hit;
}

std::vector<CastHit> PhysicsWorld::CastAll(const char* operation, Vector2 origin, float radius,
                                           bool ray, Vector2 direction, float distance,
                                           uint32_t layerMask) const {
  Sweep sweep;
  if (!CheckedSweep(operation, origin, radius, ray, direction, distance, sweep)) return {};
  std::vector<std::pair<SweepHit, uint32_t>> found;
  for (uint32_t i : bigShapes_) {
    SweepHit h;
    if (Selected(slots_[i], layerMask) && TestSweep(slots_[i], sweep, h)) found.emplace_back(h, i);
  }
  const uint32_t stamp = NextStamp();
  grid_.Walk(
      sweep, sweep.radius + kBinPad,
      [&](uint32_t cell) {
        for (uint32_t i : grid_.Items(cell)) {
          if (slotStamp_[i] == stamp) continue;
          slotStamp_[i] = stamp;
          SweepHit h;
          if (Selected(slots_[i], layerMask) && TestSweep(slots_[i], sweep, h)) {
            found.emplace_back(h, i);
          }
        }
      },
      [](double) { return false; });
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first.t < b.first.t || (a.first.t == b.first.t && a.second < b.second);
  });
  std::vector<CastHit> hits;
  hits.reserve(found.size());
  for (const auto& [h, i] : found) MakeHit(i, h, sweep, hits.emplace_back());
  return hits;
}

std::optional<CastHit> PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                                float distance, uint32_t layerMask) const {
  return CastOrNot("CircleCast", origin, radius, false, direction, distance, layerMask);
}

bool PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                              uint32_t layerMask, CastContact& contact, void*& userData) const {
  const uint32_t index =
      Cast("CircleCast", origin, radius, false, direction, distance, layerMask, contact);
  if (index == kNoHit) return false;
  userData = slots_[index].userData;
  return true;
}

std::optional<CastHit> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                             uint32_t layerMask) const {
  return CastOrNot("Raycast", origin, 0, true, direction, distance, layerMask);
}

std::vector<CastHit> PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance, uint32_t layerMask) const {
  return CastAll("CircleCastAll", origin, radius, false, direction, distance, layerMask);
}

std::vector<CastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                              uint32_t layerMask) const {
  return CastAll("RaycastAll", origin, 0, true, direction, distance, layerMask);
}

std::optional<CastHit> PhysicsWorld::CircleCastNaive(Vector2 origin, float radius,
                                                     Vector2 direction, float distance,
                                                     uint32_t layerMask) const {
  return CastNaive("CircleCastNaive", origin, radius, false, direction, distance, layerMask);
}

std::optional<CastHit> PhysicsWorld::RaycastNaive(Vector2 origin, Vector2 direction, float distance,
                                                  uint32_t layerMask) const {
  return CastNaive("RaycastNaive", origin, 0, true, direction, distance, layerMask);
}

template <class Touches>
std::vector<ShapeId> PhysicsWorld::Overlap(const Aabb& area, uint32_t layerMask,
                                           Touches&& touches) const {
  std::vector<uint32_t> indices;
  for (uint32_t i : bigShapes_)
    if (Selected(slots_[i], layerMask) && touches(slots_[i])) indices.push_back(i);
  const uint32_t stamp = NextStamp();
  grid_.ForEachCell(area.Grown(kBinPad), [&](uint32_t cell) {
    for (uint32_t i : grid_.Items(cell)) {
      if (slotStamp_[i] == stamp) continue;
      slotStamp_[i] = stamp;
      if (Selected(slots_[i], layerMask) && touches(slots_[i])) indices.push_back(i);
    }
  });
  std::sort(indices.begin(), indices.end());
  std::vector<ShapeId> ids;
  ids.reserve(indices.size());
  for (uint32_t i : indices) ids.push_back({i, slots_[i].generation});
  return ids;
}

std::vector<ShapeId> PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) const {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    Warn("OverlapPoint", "point " + Describe(point) + " is not finite; nothing");
    return {};
  }
  Vec2d p = ToD(point);
  return Overlap({p, p}, layerMask, [&](const Slot& slot) { return TouchesCircle(slot, p, 0); });
}

std::vector<ShapeId> PhysicsWorld::OverlapCircle(Vector2 center, float radius,
                                                 uint32_t layerMask) const {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) ||
      radius < 0) {
    Warn("OverlapCircle",
         "circle " + Describe(center) + " r " + std::to_string(radius) + " is unusable; nothing");
    return {};
  }
  Vec2d c = ToD(center);
  Aabb area{{c.x - radius, c.y - radius}, {c.x + radius, c.y + radius}};
  return Overlap(area, layerMask, [&](const Slot& slot) { return TouchesCircle(slot, c, radius); });
}

std::vector<ShapeId> PhysicsWorld::OverlapBox(Vector2 center, Vector2 halfSize,
                                              uint32_t layerMask) const {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(halfSize.x) ||
      !std::isfinite(halfSize.y)) {
    Warn("OverlapBox",
         "box " + Describe(center) + " " + Describe(halfSize) + " is not finite; nothing");
    return {};
  }
  Vec2d c = ToD(center);
  Vec2d h{std::fabs(halfSize.x), std::fabs(halfSize.y)};
  return Overlap({c - h, c + h}, layerMask,
                 [&](const Slot& slot) { return TouchesBox(slot, c, h); });
}

}  // namespace rb
