// Pool calls made on the template or the copy, forwarding to PoolManager::Instance(). Positions
// and rotations (degrees about z) are in world space; scale is the local scale.
#pragma once

#include <type_traits>

#include "core/PoolManager.h"

namespace rb::PoolExtensions {

// Shorthand that turns pool calls on a template or copy into calls on the one PoolManager. The
// shorter Spawn overloads fill in what the caller left out (no parent, origin, scale one, rotation
// 0) and end in a full overload, which hands over to the manager, so pool state lives only there.
// The component overloads are limited to types derived from Component, which keeps them apart from
// the GameObject ones.
inline void RegisterPool(GameObject* templateObject, int initialPoolSize) {
  PoolManager::Instance()->RegisterPool(templateObject, initialPoolSize);
}
template <class T>
requires std::is_base_of_v<Component, T>
void RegisterPool(T* templateComponent, int initialPoolSize) {
  // A null component is ignored here, because its gameObject() can't be asked for.
  if (templateComponent) RegisterPool(templateComponent->gameObject(), initialPoolSize);
}

inline void UnRegisterPool(GameObject* templateObject) {
  PoolManager::Instance()->UnRegisterPool(templateObject);
}

// With `registerPoolIfNeed` false, a template that has neither a pool nor an IPoolable component
// gives an untracked copy, which Recycle later destroys instead of storing.
inline GameObject* Spawn(GameObject* templateObject, GameObject* parent, Vector3 position,
                         Vector3 scale, float rotation, bool registerPoolIfNeed = true) {
  return PoolManager::Instance()->Spawn(templateObject, parent, position, scale, rotation,
                                        registerPoolIfNeed);
}
// At the world origin, scale one, no rotation.
inline GameObject* Spawn(GameObject* templateObject, GameObject* parent,
                         bool registerPoolIfNeed = true) {
  return Spawn(templateObject, parent, Vector3::zero(), Vector3::one(), 0, registerPoolIfNeed);
}
inline GameObject* Spawn(GameObject* templateObject, bool registerPoolIfNeed = true) {
  return Spawn(templateObject, nullptr, registerPoolIfNeed);
}

template <class T>
requires std::is_base_of_v<Component, T> T* Spawn(T* templateComponent, GameObject* parent,
                                                  Vector3 position, Vector3 scale, float rotation,
                                                  bool registerPoolIfNeed = true) {
  // A null component is passed on unchecked: the manager logs an error and returns null. Otherwise
  // the result is the T on the copy, not on the template.
  return PoolManager::Instance()->Spawn(templateComponent, parent, position, scale, rotation,
                                        registerPoolIfNeed);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Spawn(T* templateComponent, GameObject* parent,
                                                  Vector3 position,
                                                  bool registerPoolIfNeed = true) {
  return Spawn(templateComponent, parent, position, Vector3::one(), 0, registerPoolIfNeed);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Spawn(T* templateComponent, Vector3 position,
                                                  bool registerPoolIfNeed = true) {
  return Spawn(templateComponent, nullptr, position, Vector3::one(), 0, registerPoolIfNeed);
}
template <class T>
requires std::is_base_of_v<Component, T> T* Spawn(T* templateComponent, GameObject* parent,
                                                  bool registerPoolIfNeed = true) {
  return Spawn(templateComponent, parent, Vector3::zero(), Vector3::one(), 0, registerPoolIfNeed);
}

inline void Recycle(GameObject* obj) {
  PoolManager::Instance()->Recycle(obj);
}
template <class T>
requires std::is_base_of_v<Component, T>
void Recycle(T* component) {
  // Goes through the GameObject overload, so the whole object goes back to the pool, not just this
  // component.
  if (component) Recycle(component->gameObject());
}

}  // namespace rb::PoolExtensions
