// The object pool. Stored copies are handles, so a copy destroyed elsewhere reads empty and is
// dropped instead of being handed out.
#include "core/PoolManager.h"

#include <vector>

#include "core/IPoolable.h"

namespace rb {

// Hands out copies of templates and takes them back for reuse. Spawn takes the longest-idle copy
// or has one made, then GetObject places it, activates it and enters it in spawnedObjects; Recycle
// uses that entry to find the pool to return it to. Beside these maps, records_ keeps per object
// an idle mark, which must change together with the idle lists, and remembered component look-ups.
// Activation, callbacks and instantiation can run hooks that re-enter the pool or destroy the
// copy, so bookkeeping is done before them and handles are resolved again after.
PoolManager::CopyRecord& PoolManager::RecordOf(const GameObject* obj) {
  const uint32_t slot = obj->objectSlot();
  // Growing the vector moves the records, so a CopyRecord reference must not be kept across a call
  // that may add one.
  if (slot >= records_.size()) records_.resize(slot + 1);
  CopyRecord& record = records_[slot];
  // A slot can be reused by a later object. If slot 5 was recorded at generation 2 and now holds
  // generation 3, the whole record is reset, so the newcomer inherits no idle mark or component.
  if (!record.live || record.generation != obj->objectGeneration()) {
    record = CopyRecord{};
    record.generation = obj->objectGeneration();
    record.live = true;
  }
  return record;
}

PoolManager::CopyRecord* PoolManager::FindRecord(uint64_t key) {
  // The low half of the key is the slot, the high half the generation: 0x0000000300000007 is slot
  // 7, generation 3. Unlike RecordOf, this look-up adds no record.
  const auto slot = static_cast<uint32_t>(key);
  if (slot >= records_.size()) return nullptr;
  CopyRecord& record = records_[slot];
  // `live` is needed as well, since an unused record has generation 0 and would match a key of
  // that generation.
  return record.live && record.generation == static_cast<uint32_t>(key >> 32) ? &record : nullptr;
}

void PoolManager::ForgetIdle(uint64_t key) {
  if (CopyRecord* record = FindRecord(key)) record->idle = false;
}

bool PoolManager::IsIdle(uint64_t key) {
  const CopyRecord* record = FindRecord(key);
  return record && record->idle;
}

PoolManager::CopyRecord& PoolManager::ComponentsOf(const GameObject* obj) {
  CopyRecord& record = RecordOf(obj);
  const auto& components = obj->components();
  const auto count = static_cast<uint32_t>(components.size());
  const uint64_t last = components.empty() ? 0 : components.back()->InstanceId();
  // Both values are needed: replacing the last of 3 components keeps the count at 3 but changes
  // the id, while removing the first keeps the id but changes the count.
  if (record.componentCount != count || record.lastComponentId != last) {
    record.componentCount = count;
    record.lastComponentId = last;
    record.poolableKnown = false;
    record.typedTag = nullptr;
  }
  return record;
}

IPoolable* PoolManager::PoolableOf(GameObject* obj) {
  CopyRecord& record = ComponentsOf(obj);
  // A remembered "none" is enough by itself; a remembered pointer counts only while its component
  // still resolves, because the bare IPoolable pointer can't tell that its object is gone.
  if (record.poolableKnown && (!record.poolable || record.poolableComponent.Get()))
    return record.poolable;
  record.poolable = nullptr;
  record.poolableComponent.Set(nullptr);
  for (auto& c : obj->components()) {
    if (c->IsDestroyed()) continue;
    if (auto* poolable = dynamic_cast<IPoolable*>(c.get())) {
      record.poolable = poolable;
      record.poolableComponent.Set(c.get());
      break;
    }
  }
  record.poolableKnown = true;
  return record.poolable;
}

GameObject* PoolManager::MakeCopy(GameObject* templateObject, GameObject* parent) {
  // Both facts are read before Instantiate, whose hooks could change the template and make the
  // shortcut below wrong.
  const bool templateHasNone = PoolableOf(templateObject) == nullptr;
  const uint32_t templateChanges = templateObject->componentChanges();
  GameObject* copy = GameObject::Instantiate(templateObject, parent);
  // The copy's hooks may have changed either list meanwhile.
  if (copy && templateHasNone && copy->componentChanges() == 0 &&
      templateObject->componentChanges() == templateChanges) {
    // ComponentsOf must come first: it stores the copy's own count and last id. Without them the
    // next look-up would see a mismatch and forget the answer set here.
    CopyRecord& record = ComponentsOf(copy);
    record.poolableKnown = true;
    record.poolable = nullptr;
    record.poolableComponent.Set(nullptr);
  }
  return copy;
}

PoolManager::Pool& PoolManager::PoolFor(GameObject* templateObject) {
  // Adds an empty pool when the template has none yet.
  Pool& pool = pooledObjects[KeyOf(templateObject)];
  if (pool.templateObject.IsUnset()) pool.templateObject = templateObject;
  return pool;
}

GameObject* PoolManager::HolderOf(Pool& pool) {
  // Made on first need, and made again if the earlier holder was destroyed.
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
  // Dead handles would count towards the size: with 3 handles, one of them dead, a request for 5
  // must make 3 copies, not 2.
  std::erase_if(pool.idle, [this](const Handle<GameObject>& h) {
    if (h.get()) return false;
    ForgetIdle(h.Key());
    return true;
  });
  const uint64_t templateKey = KeyOf(templateObject);
  // The size is a minimum, not an addition: 2 idle and a request for 5 makes 3, a request for 1
  // makes none, and 0 just ensures that the pool exists.
  while (static_cast<int>(pool.idle.size()) < initialPoolSize) {
    GameObject* copy = MakeCopy(templateObject, HolderOf(pool));
    if (!copy) return;
    copy->SetActive(false);
    // Instantiate may run hooks that touch the pools; look the pool up again.
    Pool& current = pooledObjects[templateKey];
    current.idle.push_back(copy);
    RecordOf(copy).idle = true;
  }
}

GameObject* PoolManager::Spawn(GameObject* templateObject, GameObject* parent, Vector3 position,
                               Vector3 scale, float rotation, bool createPoolIfNeed) {
  if (!templateObject) {
    Logs::LogError("[PoolManager] Cannot spawn without a template object. Return value=null");
    return nullptr;
  }
  // An IPoolable template is pooled even when the caller didn't ask for it.
  bool addToSpawns = createPoolIfNeed || templateObject->GetComponent<IPoolable>() != nullptr;
  bool createPool = addToSpawns;
  GameObject* item = nullptr;
  if (auto it = pooledObjects.find(KeyOf(templateObject)); it != pooledObjects.end()) {
    auto& idle = it->second.idle;
    while (!item && !idle.empty()) {
      Handle<GameObject> front = idle.front();
      idle.pop_front();
      ForgetIdle(front.Key());
      item = front.get();  // copies destroyed elsewhere come out empty and are dropped
    }
    // An existing pool overrides the flag: its copies are tracked even with `createPoolIfNeed`
    // false, so that Recycle can bring them back.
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
    obj = MakeCopy(templateObject, parent);
    if (!obj) return nullptr;
  }
  Handle<GameObject> handle = obj;
  // Placed in full just below: keeping the old world placement across the move is wasted work.
  obj->transform().SetParent(parent ? &parent->transform() : nullptr, false);
  obj->transform().SetPosition(position);
  obj->transform().SetLocalScale(scale);
  obj->transform().SetEulerZ(rotation);
  // Activated after placement, so hooks that run on activation see the final position, scale and
  // rotation.
  obj->SetActive(true);
  if (!handle.get()) return nullptr;  // its own hooks destroyed it
  // Tracked before the callback: a copy that recycles itself in OnSpawnCallback must find its
  // entry, or it would be destroyed as unknown.
  if (addToSpawns) AddSpawned(obj, KeyOf(templateObject));
  if (IPoolable* poolable = PoolableOf(obj)) poolable->OnSpawnCallback();
  // Resolved once more, since the callback may have destroyed the copy; the caller then gets null.
  return handle.get();
}

void PoolManager::Recycle(GameObject* obj) {
  if (!obj) return;
  if (auto it = spawnedObjects.find(KeyOf(obj)); it != spawnedObjects.end()) {
    // The entry already found is passed along to save a second look-up.
    RecycleTo(obj, it->second.templateKey, it);
    return;
  }
  Logs::Log("[PoolManager] Destroy '" + obj->name + "' cause of it never register with pooled.");
  ForgetIdle(KeyOf(obj));  // an idle copy given back twice leaves no idle mark behind
  Object::Destroy(obj);
}

void PoolManager::Recycle(GameObject* obj, GameObject* templateObject) {
  if (!obj || !templateObject) return;
  // Besides adding a missing pool, this stores the template's handle, from which the holder gets
  // its name. The object goes to this template's pool even if it was spawned from another.
  PoolFor(templateObject);
  RecycleTo(obj, KeyOf(templateObject));
}

void PoolManager::AddSpawned(GameObject* obj, uint64_t templateKey) {
  const uint64_t key = KeyOf(obj);
  if (spareSpawned_.empty()) {
    spawnedObjects.try_emplace(key, Spawned{obj, templateKey});
    return;
  }
  // A node given back before: the same insertion as try_emplace, without an allocation.
  SpawnedMap::node_type node = std::move(spareSpawned_.back());
  spareSpawned_.pop_back();
  // The key can be changed only while the node is outside the map.
  node.key() = key;
  node.mapped().copy = obj;
  node.mapped().templateKey = templateKey;
  auto inserted = spawnedObjects.insert(std::move(node));
  // If the copy is already tracked, its present entry stays as it is and the unused node returns
  // to the spares.
  if (!inserted.inserted) spareSpawned_.push_back(std::move(inserted.node));
}

void PoolManager::RecycleTo(GameObject* obj, uint64_t templateKey) {
  RecycleTo(obj, templateKey, spawnedObjects.find(KeyOf(obj)));
}

void PoolManager::RecycleTo(GameObject* obj, uint64_t templateKey, SpawnedMap::iterator spawned) {
  const uint64_t key = KeyOf(obj);
  // Already idle: giving it back again must not let two spawns share it.
  Pool& pool = pooledObjects[templateKey];
  if (!IsIdle(key)) {
    pool.idle.push_back(obj);
    RecordOf(obj).idle = true;
  }
  // The entry goes before any reparenting or callback, because hooks there could change the map
  // and invalidate `spawned`.
  if (spawned != spawnedObjects.end()) {
    if (spareSpawned_.size() < kSpareSpawnedNodes)
      spareSpawned_.push_back(spawnedObjects.extract(spawned));
    else
      spawnedObjects.erase(spawned);
  }
  Handle<GameObject> handle = obj;
  // An idle copy is placed in full when it is handed out again: where it rests does not matter.
  obj->transform().SetParent(&HolderOf(pool)->transform(), false);
  // The callback runs before deactivation and may destroy the copy, hence the handle check on the
  // next line.
  if (IPoolable* poolable = PoolableOf(obj)) poolable->OnRecycleCallback();
  if (GameObject* alive = handle.get()) alive->SetActive(false);
}

void PoolManager::RecycleAll(GameObject* templateObject) {
  if (!templateObject) return;
  const uint64_t templateKey = KeyOf(templateObject);
  // Collect first: recycling changes the map.
  std::vector<Handle<GameObject>> copies;
  for (auto& [key, spawned] : spawnedObjects)
    if (spawned.templateKey == templateKey) copies.push_back(spawned.copy);
  // Each handle is resolved only when its turn comes, as recycling one copy can destroy another.
  for (auto& h : copies)
    if (GameObject* copy = h.get()) Recycle(copy);
  // Entries whose copy is gone were skipped above and would otherwise still be counted by
  // SpawnedCount.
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

// True as soon as the template has a pool, even an empty one, so it stays true after
// UnRegisterPool.
bool PoolManager::HasPooled(const GameObject* obj) const {
  return obj && pooledObjects.count(KeyOf(obj));
}

bool PoolManager::HasSpawned(const GameObject* obj) const {
  return obj && spawnedObjects.count(KeyOf(obj));
}

void PoolManager::UnRegisterPool(GameObject* templateObject) {
  if (!IsRegistered(templateObject)) return;
  // Copies in use are brought back first so that one pass destroys them all: 3 in use and 2 idle
  // make 5 to destroy.
  RecycleAll(templateObject);
  DestroyPooled(templateObject);
}

void PoolManager::DestroyPooled(GameObject* templateObject) {
  if (!templateObject) return;
  if (auto it = pooledObjects.find(KeyOf(templateObject)); it != pooledObjects.end())
    DestroyIdle(it->second);
}

void PoolManager::DestroyIdle(Pool& pool) {
  // The list is moved out first, so hooks that touch this pool during destruction can't disturb
  // the loop.
  auto idle = std::move(pool.idle);
  pool.idle.clear();
  for (auto& h : idle) {
    ForgetIdle(h.Key());
    if (GameObject* copy = h.get()) Object::Destroy(copy);
  }
}

void PoolManager::DestroyAll() {
  try {
    RecycleAll();
    // By key: a template destroyed meanwhile still has its pool to empty.
    std::vector<uint64_t> templates;
    // Keys are copied because a hook that adds a pool during the walk could invalidate the map's
    // iterators.
    for (auto& [key, pool] : pooledObjects) templates.push_back(key);
    for (uint64_t key : templates)
      if (auto it = pooledObjects.find(key); it != pooledObjects.end()) DestroyIdle(it->second);
  } catch (...) {
    // Teardown must not stop on a hook that fails; what is left goes with the scene.
  }
}

int PoolManager::PooledCount(const GameObject* templateObject) const {
  // A null template gives a key that no pool has, so the count is 0.
  auto it = pooledObjects.find(KeyOf(templateObject));
  if (it == pooledObjects.end()) return 0;
  int n = 0;
  for (auto& h : it->second.idle) n += h.get() != nullptr;
  return n;
}

}  // namespace rb
