#include "platform/Physics2D.h"

#include <memory>

#include "platform/World.h"

namespace rb {

// What the frame hooks do to the state of the queries.
struct Physics2DHooks {
  static void ResetWorld();
};

namespace {

struct PhysicsState {
  std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(1.f);
  std::vector<Handle<Collider2D>> dirty;
  std::vector<Handle<Collider2D>> placed;  // every collider in the world, for tag and layer sync
  // Since `placed` was last gone through: no layer written while the count stays, and no
  // collider taken out of the world.
  uint64_t layerWrites = 0;
  bool removed = false;
  bool hooked = false;
};

[[gnu::noinline]] void Hook(PhysicsState& s);

// Every query passes here: the hooks are set up once, out of the way.
inline PhysicsState& P() {
  static PhysicsState s;
  if (!s.hooked) [[unlikely]]
    Hook(s);
  return s;
}

void Hook(PhysicsState& s) {
  s.hooked = true;
  // Tags and layers are plain fields of the object: checked once a frame, not watched.
  World::AddHook(FramePhase::BeginFrame, [] { Physics2D::SyncLayers(); });
  World::AddHook(FramePhase::Reset, [] { Physics2DHooks::ResetWorld(); });
}

}  // namespace

void Physics2DHooks::ResetWorld() {
  // The queries must not go on reading the world that is replaced.
  Physics2D::ready_ = nullptr;
  P().world = std::make_unique<PhysicsWorld>(1.f);
  P().dirty.clear();
  P().placed.clear();
  P().removed = false;
}

void Physics2D::Register(Collider2D* c) {
  PhysicsState& s = P();
  if (c->shape_.IsValid()) return;
  GameObject* go = c->gameObject();
  c->syncedLayer_ = go->layer;
  c->syncedTag_ = go->tag;
  c->shape_ = s.world->Add(c->WorldGeometry(), go->layer, go->tag, c);
  c->dirty_ = false;
  // Switched off and on again within a frame, a collider is still listed: list it once.
  if (c->shape_.IsValid() && !c->listed_) {
    c->listed_ = true;
    s.placed.push_back(c);
  }
}

void Physics2D::Unregister(Collider2D* c) {
  if (!c->shape_.IsValid()) return;
  PhysicsState& s = P();
  s.world->Remove(c->shape_);
  c->shape_ = {};
  s.removed = true;
}

void Physics2D::MarkDirty(Collider2D* c) {
  if (c->dirty_ || !c->shape_.IsValid()) return;
  c->dirty_ = true;
  P().dirty.push_back(c);
  ready_ = nullptr;
}

void Physics2D::Sync() {
  PhysicsState& s = P();
  for (auto& h : s.dirty)
    if (Collider2D* c = h.get()) {
      c->dirty_ = false;
      if (c->shape_.IsValid()) s.world->Update(c->shape_, c->WorldGeometry());
    }
  s.dirty.clear();
}

void Physics2D::SyncTagsAndLayers() {
  SyncPlaced(true);
}

void Physics2D::SyncLayers() {
  SyncPlaced(false);
}

void Physics2D::SyncPlaced(bool tags) {
  PhysicsState& s = P();
  // Every listed collider took its object's layer when it came in or when the list was last
  // gone through: with no layer written since, there is nothing to pick up, and with none
  // taken out nothing to drop.
  if (!tags && !s.removed && s.layerWrites == ObjectLayer::Writes()) return;
  s.layerWrites = ObjectLayer::Writes();
  s.removed = false;
  size_t keep = 0;
  for (size_t i = 0; i < s.placed.size(); ++i) {
    Collider2D* c = s.placed[i].get();
    if (!c) continue;
    if (!c->shape_.IsValid()) {
      c->listed_ = false;
      continue;
    }
    GameObject* go = c->gameObject();
    if (go->layer != c->syncedLayer_) {
      c->syncedLayer_ = go->layer;
      s.world->SetLayer(c->shape_, go->layer);
    }
    if (tags && go->tag != c->syncedTag_) {
      c->syncedTag_ = go->tag;
      s.world->SetTag(c->shape_, go->tag);
    }
    if (keep != i) s.placed[keep] = s.placed[i];
    ++keep;
  }
  s.placed.resize(keep);
}

RaycastHit2D Physics2D::ToHit(const CastHit& h) {
  RaycastHit2D r;
  static_cast<CastContact&>(r) = h;
  r.collider = static_cast<Collider2D*>(h.userData);
  return r;
}

PhysicsWorld& Physics2D::World() {
  Sync();
  SyncTagsAndLayers();
  return *P().world;
}

PhysicsWorld& Physics2D::PrepareQueries() {
  PhysicsState& s = P();
  if (!s.dirty.empty()) Sync();
  ready_ = s.world.get();
  return *s.world;
}

size_t Physics2D::ColliderCount() {
  return P().world->Count();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                uint32_t layerMask) {
  auto hit = Queries().Raycast(origin, direction, distance, layerMask);
  return hit ? ToHit(*hit) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> out;
  for (auto& h : Queries().CircleCastAll(origin, radius, direction, distance, layerMask))
    out.push_back(ToHit(h));
  return out;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
  std::vector<RaycastHit2D> out;
  for (auto& h : Queries().RaycastAll(origin, direction, distance, layerMask))
    out.push_back(ToHit(h));
  return out;
}

namespace {
std::vector<Collider2D*> Owners(const PhysicsWorld& w, const std::vector<ShapeId>& ids) {
  std::vector<Collider2D*> out;
  for (ShapeId id : ids) out.push_back(static_cast<Collider2D*>(w.GetUserData(id)));
  return out;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
  PhysicsWorld& w = Queries();
  return Owners(w, w.OverlapPoint(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask) {
  PhysicsWorld& w = Queries();
  return Owners(w, w.OverlapCircle(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size,
                                                  uint32_t layerMask) {
  PhysicsWorld& w = Queries();
  return Owners(w, w.OverlapBox(center, size / 2, layerMask));
}

}  // namespace rb
