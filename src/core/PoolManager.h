// The one object pool: per template, the idle copies (inactive children of a holder object of
// their own under the pool's object, handed out first in, first out), and every copy in use with
// the template it came from. A holder per template keeps each list of idle copies short, so
// taking one out of it or putting one back costs the same however many pools there are.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "core/SingletonFree.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace rb {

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
    return copy ? copy->GetComponent<T>() : nullptr;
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
  static uint64_t KeyOf(const GameObject* obj) { return obj ? obj->InstanceId() : ~uint64_t{0}; }
  Pool& PoolFor(GameObject* templateObject);
  GameObject* HolderOf(Pool& pool);
  void RecycleTo(GameObject* obj, uint64_t templateKey);
  void DestroyIdle(Pool& pool);

  std::unordered_map<uint64_t, Pool> pooledObjects;      // by template
  std::unordered_map<uint64_t, Spawned> spawnedObjects;  // by copy
  // Idle copy -> template, so that a copy never sits in a pool twice.
  std::unordered_map<uint64_t, uint64_t> idleObjects;
};

}  // namespace rb
