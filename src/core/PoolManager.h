// The one object pool: per template, the idle copies (inactive children of a holder object of
// their own under the pool's object, handed out first in, first out), and every copy in use with
// the template it came from. A holder per template keeps each list of idle copies short, so
// taking one out of it or putting one back costs the same however many pools there are.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingletonFree.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace rb {

class IPoolable;

class PoolManager : public SingletonFreeAlive<PoolManager> {
  REBOUND_COMPONENT(PoolManager)

 public:
  static constexpr bool CoreModule = true;

  // Makes sure the template's pool exists and holds at least `initialPoolSize` idle copies.
  void RegisterPool(GameObject* templateObject, int initialPoolSize);

  // A copy in use under `parent` (null: a root) at world `position`, local `scale` and world
  // `rotation` (degrees about z); null when `templateObject` is null. With `createPoolIfNeed`
  // (or an IPoolable template) the copy is tracked and its pool made if missing.
  GameObject* Spawn(GameObject* templateObject, GameObject* parent, Vector3 position, Vector3 scale,
                    float rotation, bool createPoolIfNeed);
  // Spawns the component's object and returns the T on the copy.
  template <class T>
  T* Spawn(T* templateComponent, GameObject* parent, Vector3 position, Vector3 scale,
           float rotation, bool createPoolIfNeed = true) {
    if (!templateComponent || !templateComponent->gameObject()) {
      Logs::LogError("[PoolManager] Cannot spawn a null object. Return value=null");
      return nullptr;
    }
    GameObject* copy =
        Spawn(templateComponent->gameObject(), parent, position, scale, rotation, createPoolIfNeed);
    return copy ? ComponentOf<T>(copy) : nullptr;
  }

  // Places and activates `obj`, or a new copy of the template when `obj` is null.
  GameObject* GetObject(GameObject* obj, GameObject* templateObject, GameObject* parent,
                        Vector3 position, Vector3 scale, float rotation, bool addToSpawns = true,
                        bool createPool = false);

  // Gives a copy back to the pool it was spawned from; an object the pool does not track is
  // destroyed instead.
  void Recycle(GameObject* obj);
  template <class T>
  void Recycle(T* component) {
    if (component) Recycle(component->gameObject());
  }
  void Recycle(GameObject* obj, GameObject* templateObject);

  void RecycleAll(GameObject* templateObject);
  template <class T>
  void RecycleAll(T* templateComponent) {
    if (templateComponent) RecycleAll(templateComponent->gameObject());
  }
  void RecycleAll();

  // A template with a pool, a copy in use, or an object with an IPoolable component.
  bool IsRegistered(GameObject* obj);
  bool HasPooled(const GameObject* obj) const;
  bool HasSpawned(const GameObject* obj) const;

  void UnRegisterPool(GameObject* templateObject);
  template <class T>
  void UnRegisterPool(T* templateComponent) {
    if (templateComponent) UnRegisterPool(templateComponent->gameObject());
  }
  // Destroys the idle copies of the template; its (empty) pool stays.
  void DestroyPooled(GameObject* templateObject);
  template <class T>
  void DestroyPooled(T* templateComponent) {
    if (templateComponent) DestroyPooled(templateComponent->gameObject());
  }
  void DestroyAll();

  // Idle copies of the template that still exist.
  int PooledCount(const GameObject* templateObject) const;
  int SpawnedCount() const { return static_cast<int>(spawnedObjects.size()); }

 private:
  struct Pool {
    Handle<GameObject> templateObject;
    std::deque<Handle<GameObject>> idle;  // front: idle the longest
    Handle<GameObject> holder;            // the parent of the idle copies
  };
  struct Spawned {
    Handle<GameObject> copy;
    uint64_t templateKey;
  };
  // A component found on a copy (or none), read back like a handle.
  struct FoundComponent {
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t slot = kNone;
    uint32_t generation = 0;
    bool None() const { return slot == kNone; }
    // Still there and not being destroyed; null when it is gone or nothing was found.
    Component* Get() const {
      auto* c = None() ? nullptr : static_cast<Component*>(Object::Resolve(slot, generation));
      return c && !c->IsDestroyed() ? c : nullptr;
    }
    void Set(const Component* c) {
      slot = c ? c->objectSlot() : kNone;
      generation = c ? c->objectGeneration() : 0;
    }
  };
  // What the pool remembers of one object, kept by its registry slot: no hash look-up when a
  // copy comes and goes. A record speaks only for the generation it was made for.
  struct CopyRecord {
    uint32_t generation = 0;
    bool live = false;  // the record speaks for `generation`
    bool idle = false;  // sits in a pool's list of idle copies
    // What the component look-ups below found, good while the copy's component list stays as
    // it was: its length and the id of its last component (components are only ever added at
    // the end, and ids are never reused, so adding or taking one away changes them).
    uint32_t componentCount = 0;
    uint64_t lastComponentId = 0;
    bool poolableKnown = false;  // GetComponent<IPoolable>()
    IPoolable* poolable = nullptr;
    FoundComponent poolableComponent;
    const void* typedTag = nullptr;  // GetComponent<T>() for the T of this tag
    FoundComponent typed;
  };
  template <class T>
  static inline const char kComponentTag = 0;
  // copy->GetComponent<T>(), remembered while the copy's components stay the same.
  template <class T>
  T* ComponentOf(GameObject* copy) {
    CopyRecord& record = ComponentsOf(copy);
    if (record.typedTag == &kComponentTag<T>) {
      Component* found = record.typed.Get();
      if (found || record.typed.None()) return static_cast<T*>(found);
    }
    T* found = copy->GetComponent<T>();
    record.typedTag = &kComponentTag<T>;
    record.typed.Set(found);
    return found;
  }
  // The copy's record, with what it found forgotten when the component list changed.
  CopyRecord& ComponentsOf(const GameObject* obj);
  static uint64_t KeyOf(const GameObject* obj) { return obj ? obj->InstanceId() : ~uint64_t{0}; }
  Pool& PoolFor(GameObject* templateObject);
  GameObject* HolderOf(Pool& pool);
  using SpawnedMap = std::unordered_map<uint64_t, Spawned>;
  void RecycleTo(GameObject* obj, uint64_t templateKey);
  // `spawned`: the copy's entry in spawnedObjects, or end().
  void RecycleTo(GameObject* obj, uint64_t templateKey, SpawnedMap::iterator spawned);
  void AddSpawned(GameObject* obj, uint64_t templateKey);
  void DestroyIdle(Pool& pool);
  CopyRecord& RecordOf(const GameObject* obj);
  // The record of the object `key` (an InstanceId) when it has one, else null.
  CopyRecord* FindRecord(uint64_t key);
  // Idle marks: a copy never sits in a pool twice.
  void ForgetIdle(uint64_t key);
  bool IsIdle(uint64_t key);
  // obj->GetComponent<IPoolable>(), remembered while the object's components stay the same.
  IPoolable* PoolableOf(GameObject* obj);
  // Makes a copy of `templateObject` (Instantiate under `parent`). A copy whose components
  // are still the template's, in a template without an IPoolable, is known to have none either,
  // so its first hand-out looks for none.
  GameObject* MakeCopy(GameObject* templateObject, GameObject* parent);

  std::unordered_map<uint64_t, Pool> pooledObjects;  // by template
  SpawnedMap spawnedObjects;                         // by copy
  // Entries of copies given back, kept for the next copies handed out (not copied with the
  // component: a node belongs to one map).
  struct SpareNodes : std::vector<SpawnedMap::node_type> {
    SpareNodes() = default;
    SpareNodes(const SpareNodes&) : std::vector<SpawnedMap::node_type>() {}
    SpareNodes& operator=(const SpareNodes&) { return *this; }
  };
  static constexpr size_t kSpareSpawnedNodes = 64;
  SpareNodes spareSpawned_;
  std::vector<CopyRecord> records_;  // by object slot
};

}  // namespace rb
