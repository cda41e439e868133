// The game's physics queries: casts and overlaps against the colliders of the loaded scenes.
#pragma once

#include <vector>

#include "platform/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {

// The contact (point on the collider's surface, normal out of it, the cast circle's centre
// there, the distance the centre travelled and its fraction of the cast) and the collider.
struct RaycastHit2D : CastContact {
  Collider2D* collider = nullptr;

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

constexpr uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

class Physics2D {
 public:
  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                 uint32_t layerMask = kAllLayers);
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance,
                              uint32_t layerMask = kAllLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance, uint32_t layerMask = kAllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                              uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size,
                                                uint32_t layerMask = kAllLayers);

  // The world behind the queries, brought up to date with every moved collider and with the
  // objects' tags and layers.
  static PhysicsWorld& World();
  static size_t ColliderCount();
  // Picks up changed tags and layers of objects. The frame loop picks up layers every frame,
  // which is all the queries select by; tags, which only the world's own hits and GetTag
  // report, whenever World() is read.
  static void SyncTagsAndLayers();
  static void SyncLayers();

 private:
  friend class Collider2D;
  friend struct Physics2DHooks;  // the frame hooks, in Physics2D.cpp
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
  static void MarkDirty(Collider2D* collider);
  static void Sync();
  static void SyncPlaced(bool tags);
  // The world for the queries above: moved colliders placed, tags left as they are.
  static PhysicsWorld& Queries();
  // Queries() the long way: places the moved colliders and marks the world ready.
  static PhysicsWorld& PrepareQueries();
  // The world while no moved collider waits to be placed in it, else null: a ball casts once a
  // leg, and most legs find nothing moved since the last.
  static inline PhysicsWorld* ready_ = nullptr;
  static RaycastHit2D ToHit(const CastHit& hit);
};

inline PhysicsWorld& Physics2D::Queries() {
  if (PhysicsWorld* world = ready_) [[likely]]
    return *world;
  return PrepareQueries();
}

// Inline, as a ball casts once a leg: straight into what the caller keeps.
inline RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                          float distance, uint32_t layerMask) {
  RaycastHit2D hit;
  void* collider;
  if (Queries().CircleCast(origin, radius, direction, distance, layerMask, hit, collider))
    hit.collider = static_cast<Collider2D*>(collider);
  return hit;
}

}  // namespace rb
