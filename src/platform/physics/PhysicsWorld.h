// The 2D query world: boxes, circles and edges with a layer, a tag and an owner, and the circle
// casts, ray casts and overlap tests the balls and the guide line run against them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/CastHit.h"
#include "platform/physics/Shape.h"
#include "platform/physics/ShapeSweep.h"
#include "platform/physics/UniformGrid.h"

namespace rb {

// Queries see only enabled shapes whose layer bit is set in the mask. A cast reports the first
// contact along its path; shapes reached at the same distance are told apart by the lowest slot
// index, so a replay takes the same path. A circle that starts overlapping a shape hits it at
// distance 0 with the separation normal (see ShapeSweep.h); one that starts just touching a
// surface and moves away from it does not hit it. Directions need not be normalised.
// Bad arguments (unknown ids, non-finite values, a zero direction) log a warning and do nothing.
// Single-threaded: queries reuse scratch state.
class PhysicsWorld {
 public:
  // cellSize: side of a broad-phase cell in world units; about one brick suits the board.
  explicit PhysicsWorld(float cellSize = 1.f);

  // An invalid id when the geometry is unusable (not finite, an edge of fewer than two points).
  // A layer outside 0..31 is put on layer 0.
  ShapeId Add(const ShapeGeometry& geometry, int layer = 0, std::string_view tag = "Untagged",
              void* userData = nullptr);
  // New geometry; cheap when the shape stays within its cells. False (and unchanged) on an
  // unknown id or unusable geometry.
  bool Update(ShapeId id, const ShapeGeometry& geometry);
  void SetEnabled(ShapeId id, bool enabled);
  void SetLayer(ShapeId id, int layer);
  void SetTag(ShapeId id, std::string_view tag);
  void Remove(ShapeId id);

  bool Contains(ShapeId id) const;
  bool IsEnabled(ShapeId id) const;
  int GetLayer(ShapeId id) const;
  std::string_view GetTag(ShapeId id) const;
  void* GetUserData(ShapeId id) const;
  size_t Count() const { return count_; }
  // The id of a tag some shape has carried, for comparing hits without strings; -1 otherwise.
  int TagId(std::string_view tag) const;

  std::optional<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                    uint32_t layerMask = kAllLayers) const;
  // The same cast into what a caller keeps of it, the contact and the user data of the shape
  // met: false when nothing is hit (or the arguments are bad), both then left as they were.
  bool CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                  uint32_t layerMask, CastContact& contact, void*& userData) const;
  std::optional<CastHit> Raycast(Vector2 origin, Vector2 direction, float distance,
                                 uint32_t layerMask = kAllLayers) const;
  // Every shape along the path once (its first contact), nearest first.
  std::vector<CastHit> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                     float distance, uint32_t layerMask = kAllLayers) const;
  std::vector<CastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                  uint32_t layerMask = kAllLayers) const;

  // The same casts tested against every shape, without the grid: the reference the grid must
  // agree with, and the baseline it is measured against.
  std::optional<CastHit> CircleCastNaive(Vector2 origin, float radius, Vector2 direction,
                                         float distance, uint32_t layerMask = kAllLayers) const;
  std::optional<CastHit> RaycastNaive(Vector2 origin, Vector2 direction, float distance,
                                      uint32_t layerMask = kAllLayers) const;

  // Shapes touching the point, circle or box (boundaries count), by slot index.
  std::vector<ShapeId> OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
  std::vector<ShapeId> OverlapCircle(Vector2 center, float radius,
                                     uint32_t layerMask = kAllLayers) const;
  std::vector<ShapeId> OverlapBox(Vector2 center, Vector2 halfSize,
                                  uint32_t layerMask = kAllLayers) const;

 private:
  enum class Kind : uint8_t { Box, Circle, Edge };
  // Where a live shape is listed: in the grid's cells (and cellShapes_), or in bigShapes_.
  enum class Listing : uint8_t { None, Cells, Big };
  struct Slot {
    Kind kind = Kind::Box;
    uint8_t layer = 0;
    bool enabled = true;
    bool alive = false;
    Vec2d center, half;             // box: centre and half size; circle: centre and half.x = radius
    std::vector<Segment> segments;  // edge
    uint32_t generation = 0;
    int tagId = -1;
    std::string_view tag;  // the interned text of tagId
    void* userData = nullptr;
    Aabb bounds;
    std::vector<uint32_t> cells;
    Listing listing = Listing::None;
  };
  // What a cast reads of every shape it looks at, packed side by side: one entry per slot,
  // kept in step with it.
  struct Body {
    uint32_t layerBit = 0;  // the layer's bit while the shape is alive and enabled, else 0
    Kind kind = Kind::Box;
    Vec2d center, half;  // as in the slot
    // The farthest a point of the shape lies from its centre: the half diagonal of a box, the
    // radius of a disc; infinite for an edge.
    double bound = 0;
    Aabb bounds;  // as in the slot
  };

  Slot* Find(ShapeId id, const char* operation);
  const Slot* Find(ShapeId id, const char* operation) const;
  static bool SetGeometry(Slot& slot, const ShapeGeometry& geometry, const char* operation);
  void Place(uint32_t index);
  void SyncBody(uint32_t index);
  void List(uint32_t index, Listing listing);
  bool IsBig(const Slot& slot) const;
  void Rebuild();
  void CellsOf(const Slot& slot, std::vector<uint32_t>& out) const;
  int InternTag(std::string_view tag);
  uint32_t NextStamp() const;
  bool Selected(const Slot& slot, uint32_t layerMask) const;

  static bool TestSweep(const Slot& slot, const Sweep& sweep, SweepHit& hit);
  // The exact sweep of shape `index`, when the path may reach it no later than `limit`: a box
  // or a disc whose bounds the path meets only after `limit` is passed over.
  bool SweepWithin(uint32_t index, const Sweep& sweep, double limit, SweepHit& hit) const;
  static bool TouchesCircle(const Slot& slot, Vec2d center, double radius);
  static bool TouchesBox(const Slot& slot, Vec2d center, Vec2d half);

  // A first-hit cast under way: what it looks for and the best hit so far.
  static constexpr uint32_t kNoHit = 0xFFFFFFFFu;
  struct CastSearch {
    const Sweep& sweep;
    uint32_t layerMask;
    double pad;  // the caster's reach beyond a shape's bound, with a margin (see SweepEach)
    uint32_t bestIndex = kNoHit;
    SweepHit best;  // its t is the cast's length while nothing is hit
  };
  static void Keep(CastSearch& search, const SweepHit& hit, uint32_t index);
  // Sweeps the big shapes and keeps the best hit.
  void SweepBig(CastSearch& search) const;
  // Sweeps the listed shapes of the cells (those of the cast's layers, each once when stamped)
  // and keeps the best hit.
  template <bool kStamped>
  void SweepEach(const std::vector<uint32_t>& indices, CastSearch& search, uint32_t stamp) const;
  // SweepEach along the cells the cast walks through, in order, while they can still hold a
  // nearer hit: for a board too full to test every shape.
  [[gnu::noinline]] void SweepCells(CastSearch& search) const;
  // Lays out bigBoxes_ and bigOthers_ again after a big shape changed.
  void ListBig() const;
  // The box around every switched-on shape in the cells, worked out again after one changed.
  const Aabb& CellShapesBounds() const {
    if (cellShapesChanged_) [[unlikely]]
      UniteCellShapes();
    return cellShapesBounds_;
  }
  void UniteCellShapes() const;

  // The first hit's contact into `contact` and its slot; kNoHit (contact untouched) when there
  // is none.
  uint32_t Cast(const char* operation, Vector2 origin, float radius, bool ray, Vector2 direction,
                float distance, uint32_t layerMask, CastContact& contact) const;
  std::optional<CastHit> CastNaive(const char* operation, Vector2 origin, float radius, bool ray,
                                   Vector2 direction, float distance, uint32_t layerMask) const;
  std::optional<CastHit> CastOrNot(const char* operation, Vector2 origin, float radius, bool ray,
                                   Vector2 direction, float distance, uint32_t layerMask) const;
  std::vector<CastHit> CastAll(const char* operation, Vector2 origin, float radius, bool ray,
                               Vector2 direction, float distance, uint32_t layerMask) const;
  template <class Touches>
  std::vector<ShapeId> Overlap(const Aabb& area, uint32_t layerMask, Touches&& touches) const;
  static void MakeContact(const SweepHit& hit, const Sweep& sweep, CastContact& out);
  // The shape's part of a hit on slot `index`.
  void DescribeShape(uint32_t index, CastHit& out) const;
  void MakeHit(uint32_t index, const SweepHit& hit, const Sweep& sweep, CastHit& out) const;

  double baseCell_;
  std::vector<Slot> slots_;
  std::vector<Body> bodies_;
  std::vector<uint32_t> freeSlots_;
  size_t count_ = 0;
  UniformGrid grid_;
  // Shapes that would lie in too many cells (the walls around the field): every query tests
  // them directly, and a cast looks them up before it walks the grid, so the walk stops where
  // the nearest wall is.
  std::vector<uint32_t> bigShapes_;
  // The big boxes as a cast reads them, side by side, and the big shapes that are not boxes;
  // laid out again on the first cast after a big shape changed. Each box is put on a side of
  // the field it closes: a cast from inside the field passes over the sides it moves away from.
  enum BigSide : uint32_t { kLeft, kRight, kBottom, kTop, kSideCount };
  struct BigBox {
    Vec2d center, half;
    uint32_t layerBit;  // as in the body
    uint32_t index;
    BigSide side;
  };
  mutable std::vector<BigBox> bigBoxes_;
  // Each side's inner edge: the largest right face on the left, the smallest left face on the
  // right, and so on.
  mutable std::array<double, kSideCount> bigEdges_{};
  mutable std::vector<uint32_t> bigOthers_;
  mutable bool bigChanged_ = false;
  // The shapes in the cells. While they are few, a cast tests them all rather than walk.
  std::vector<uint32_t> cellShapes_;
  mutable Aabb cellShapesBounds_;
  mutable bool cellShapesChanged_ = true;
  std::vector<uint32_t> scratchCells_;
  // The largest |x| + |y| + half sizes of any box or disc the world has held: how large the
  // rounding of a cast's arithmetic can get, so that its quick rejection stays on the safe side.
  double extent_ = 0;
  mutable std::vector<uint32_t> slotStamp_;
  mutable uint32_t stamp_ = 0;
  std::deque<std::string> tags_;  // a deque keeps the strings where hits point at them
  std::unordered_map<std::string_view, int> tagIds_;
};

}  // namespace rb
