// The object pool. Stored copies are handles, so a copy destroyed elsewhere reads empty and is
// dropped instead of being handed out.
#include "core/PoolManager.h"

#include <vector>

#include "core/IPoolable.h"

namespace rb {

PoolManager::Pool& PoolManager::PoolFor(GameObject* templateObject) {
  Pool& pool = pooledObjects[KeyOf(templateObject)];
  if (pool.templateObject.IsUnset()) pool.templateObject = templateObject;
  return pool;
}

GameObject* PoolManager::HolderOf(Pool& pool) {
  if (GameObject* holder = pool.holder.get()) return holder;
  const GameObject* templateObject = pool.templateObject.get();
  GameObject* holder =
      GameObject::Create((templateObject ? templateObject->name : "") + " (idle)", gameObject());
  pool.holder = holder;
  return holder;
}

void PoolManager::RegisterPool(GameObject* templateObject, int initialPoolSize) {
  if (!templateObject) return;
  Pool& pool = PoolFor(templateObject);
  std::erase_if(pool.idle, [this](const Handle<GameObject>& h) {
    if (h.get()) return false;
    idleObjects.erase(h.Key());
    return true;
  });
  const uint64_t templateKey = KeyOf(templateObject);
  while (static_cast<int>(pool.idle.size()) < initialPoolSize) {
    GameObject* copy = GameObject::Instantiate(templateObject, HolderOf(pool));
    if (!copy) return;
    copy->SetActive(false);
    // Instantiate may run hooks that touch the pools; look the pool up again.
    Pool& current = pooledObjects[templateKey];
    current.idle.push_back(copy);
    idleObjects[KeyOf(copy)] = templateKey;
  }
}

GameObject* PoolManager::Spawn(GameObject* templateObject, GameObject* parent, Vector3 position,
                               Vector3 scale, float rotation, bool createPoolIfNeed) {
  if (!templateObject) {
    Logs::LogError("[PoolManager] Cannot spawn without a template object. Return value=null");
    return nullptr;
  }
  bool addToSpawns = createPoolIfNeed || templateObject->GetComponent<IPoolable>() != nullptr;
  bool createPool = addToSpawns;
  GameObject* item = nullptr;
  if (auto it = pooledObjects.find(KeyOf(templateObject)); it != pooledObjects.end()) {
    auto& idle = it->second.idle;
    while (!item && !idle.empty()) {
      Handle<GameObject> front = idle.front();
      idle.pop_front();
      idleObjects.erase(front.Key());
      item = front.get();  // copies destroyed elsewhere come out empty and are dropped
    }
    addToSpawns = true;
    createPool = false;
  }
  return GetObject(item, templateObject, parent, position, scale, rotation, addToSpawns,
                   createPool);
}

GameObject* PoolManager::GetObject(GameObject* obj, GameObject* templateObject, GameObject* parent,
                                   Vector3 position, Vector3 scale, float rotation,
                                   bool addToSpawns, bool createPool) {
  if (!templateObject) {
    Logs::LogError("[PoolManager] Cannot spawn without a template object. Return value=null");
    return nullptr;
  }
  if (createPool) RegisterPool(templateObject, 0);
  if (!obj) {
    obj = GameObject::Instantiate(templateObject, parent);
    if (!obj) return nullptr;
  }
  Handle<GameObject> handle = obj;
  // Placed in full just below: keeping the old world placement across the move is wasted work.
  obj->transform().SetParent(parent ? &parent->transform() : nullptr, false);
  obj->transform().SetPosition(position);
  obj->transform().SetLocalScale(scale);
  obj->transform().SetEulerZ(rotation);
  obj->SetActive(true);
  if (!handle.get()) return nullptr;  // its own hooks destroyed it
  if (addToSpawns) spawnedObjects.try_emplace(KeyOf(obj), Spawned{obj, KeyOf(templateObject)});
  if (auto* poolable = obj->GetComponent<IPoolable>()) poolable->OnSpawnCallback();
  return handle.get();
}

void PoolManager::Recycle(GameObject* obj) {
  if (!obj) return;
  if (auto it = spawnedObjects.find(KeyOf(obj)); it != spawnedObjects.end()) {
    RecycleTo(obj, it->second.templateKey);
    return;
  }
  Logs::Log("[PoolManager] Destroy '" + obj->name + "' cause of it never register with pooled.");
  idleObjects.erase(KeyOf(obj));  // an idle copy given back twice leaves an empty entry behind
  Object::Destroy(obj);
}

void PoolManager::Recycle(GameObject* obj, GameObject* templateObject) {
  if (!obj || !templateObject) return;
  PoolFor(templateObject);
  RecycleTo(obj, KeyOf(templateObject));
}

void PoolManager::RecycleTo(GameObject* obj, uint64_t templateKey) {
  const uint64_t key = KeyOf(obj);
  // Already idle: giving it back again must not let two spawns share it.
  Pool& pool = pooledObjects[templateKey];
  if (!idleObjects.count(key)) {
    pool.idle.push_back(obj);
    idleObjects[key] = templateKey;
  }
  spawnedObjects.erase(key);
  Handle<GameObject> handle = obj;
  // An idle copy is placed in full when it is handed out again: where it rests does not matter.
  obj->transform().SetParent(&HolderOf(pool)->transform(), false);
  if (auto* poolable = obj->GetComponent<IPoolable>()) poolable->OnRecycleCallback();
  if (GameObject* alive = handle.get()) alive->SetActive(false);
}

void PoolManager::RecycleAll(GameObject* templateObject) {
  if (!templateObject) return;
  const uint64_t templateKey = KeyOf(templateObject);
  // Collect first: recycling changes the map.
  std::vector<Handle<GameObject>> copies;
  for (auto& [key, spawned] : spawnedObjects)
    if (spawned.templateKey == templateKey) copies.push_back(spawned.copy);
  for (auto& h : copies)
    if (GameObject* copy = h.get()) Recycle(copy);
  std::erase_if(spawnedObjects, [templateKey](const auto& entry) {
    return entry.second.templateKey == templateKey && !entry.second.copy.get();
  });
}

void PoolManager::RecycleAll() {
  std::vector<Handle<GameObject>> copies;
  copies.reserve(spawnedObjects.size());
  for (auto& [key, spawned] : spawnedObjects) copies.push_back(spawned.copy);
  for (auto& h : copies)
    if (GameObject* copy = h.get()) Recycle(copy);
  // Copies destroyed with their parent (a scene load) leave stale entries; drop them.
  std::erase_if(spawnedObjects, [](const auto& entry) { return !entry.second.copy.get(); });
}

bool PoolManager::IsRegistered(GameObject* obj) {
  if (!obj) {
    Logs::LogError("[PoolManager] Cannot check 'IsPoolable' with null game object.");
    return false;
  }
  return HasPooled(obj) || HasSpawned(obj) || obj->GetComponent<IPoolable>() != nullptr;
}

bool PoolManager::HasPooled(const GameObject* obj) const {
  return obj && pooledObjects.count(KeyOf(obj));
}

bool PoolManager::HasSpawned(const GameObject* obj) const {
  return obj && spawnedObjects.count(KeyOf(obj));
}

void PoolManager::UnRegisterPool(GameObject* templateObject) {
  if (!IsRegistered(templateObject)) return;
  RecycleAll(templateObject);
  DestroyPooled(templateObject);
}

void PoolManager::DestroyPooled(GameObject* templateObject) {
  if (!templateObject) return;
  if (auto it = pooledObjects.find(KeyOf(templateObject)); it != pooledObjects.end())
    DestroyIdle(it->second);
}

void PoolManager::DestroyIdle(Pool& pool) {
  auto idle = std::move(pool.idle);
  pool.idle.clear();
  for (auto& h : idle) {
    idleObjects.erase(h.Key());
    if (GameObject* copy = h.get()) Object::Destroy(copy);
  }
}

void PoolManager::DestroyAll() {
  try {
    RecycleAll();
    // By key: a template destroyed meanwhile still has its pool to empty.
    std::vector<uint64_t> templates;
    for (auto& [key, pool] : pooledObjects) templates.push_back(key);
    for (uint64_t key : templates)
      if (auto it = pooledObjects.find(key); it != pooledObjects.end()) DestroyIdle(it->second);
  } catch (...) {
    // Teardown must not stop on a hook that fails; what is left goes with the scene.
  }
}

int PoolManager::PooledCount(const GameObject* templateObject) const {
  auto it = pooledObjects.find(KeyOf(templateObject));
  if (it == pooledObjects.end()) return 0;
  int n = 0;
  for (auto& h : it->second.idle) n += h.get() != nullptr;
  return n;
}

}  // namespace rb
