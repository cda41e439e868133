// A scene object: name, tag, layer, active flag, a transform, children and components.
// Root objects belong to the world; an object owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ObjectLayer.h"
#include "platform/Transform.h"

namespace rb {

class Canvas;

class GameObject final : public Object {
 public:
  // A new active object in the loaded scene, under `parent` when given. Components added to an
  // active object wake at once; scene builders therefore build under an inactive root, set the
  // components' scene references, then activate the root, as a scene load would.
  static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
  // A deep copy of `original` (children and components) under `parent`, keeping the original's
  // local placement. Awake/OnEnable run on the copy when it is active in the hierarchy.
  static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  // Keeps `object` alive across scene loads; a child is first moved out to the root level.
  static void DontDestroyOnLoad(GameObject* object);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  ObjectLayer layer;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool CompareTag(const std::string& t) const { return tag == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The scene this object belongs to; -1 for objects that survive scene loads.
  int sceneIndex() const;
  // An ancestor (not the object itself) holds a Canvas: the object is laid out by the UI.
  bool UnderCanvas() const { return underCanvasKnown_ ? underCanvas_ : FindCanvasPlacement(); }
  // The object holds a root canvas (one with no canvas above), or nullptr.
  Canvas* RootCanvas() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // How many times a component was added to this object or taken out of its list. A copy made
  // by Instantiate starts at 0 with copies of the original's live components, in their order.
  uint32_t componentChanges() const { return componentChanges_; }

 protected:
  void DestroyNow() override;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void RefreshHierarchy();  // lifecycle hooks after the active state may have changed
  // The same, after the routines of the subtree are stopped when `stopRoutinesFirst`: one
  // listing of the subtree serves both walks unless the routines' ends changed it.
  void RefreshHierarchy(bool stopRoutinesFirst);
  void StopRoutinesInHierarchy();
  void NotifyTransformChanged();
  // Out of the parent's children (or the world's roots) and into another's; a detached object
  // keeps its answers below, so whoever attaches it again settles them.
  std::unique_ptr<GameObject> DetachFromParent();
  // Its index among its parent's children (their count when it is not among them).
  size_t PlaceAmongSiblings() const;
  void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index = -1);
  // Detaches and attaches under `parent` (the root level when null or destroyed), settling
  // the subtree's canvas placement and active state.
  void MoveTo(GameObject* parent, int index = -1);
  // The children of this object are laid out by the UI.
  bool PlacesChildrenUnderCanvas() const { return canvases_ > 0 || UnderCanvas(); }
  // Sets activeInHierarchy_ from the parent's and passes a change down the subtree.
  void SettleActiveInHierarchy();
  void PassActiveInHierarchyDown(bool active);

  // UnderCanvas and RootCanvas remember their answer until the object moves to another parent
  // or a canvas comes or goes on it or above it: ForgetCanvasPlacement clears it down the
  // subtree then, so moving one object leaves every other object's answer standing.
  void ForgetCanvasPlacement();
  bool FindCanvasPlacement() const;
  mutable bool underCanvasKnown_ = false;
  mutable bool underCanvas_ = false;
  mutable Canvas* rootCanvas_ = nullptr;
  bool activeSelf_ = true;
  // This object and every ancestor are active (destruction aside): kept up to date by SetActive
  // and every change of parent, as it is read far more often than it changes.
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool dontDestroyOnLoad_ = false;
  int sceneIndex_ = 0;
  int watchers_ = 0;        // components that want OnTransformChanged
  size_t siblingHint_ = 0;  // where among its parent's children it was put last
  // Live Canvas components: UnderCanvas looks at this up the parents instead of searching
  // their components, which it must do again after any change anywhere.
  int canvases_ = 0;
  uint32_t componentChanges_ = 0;
  // Changes of any object's list of children or components, anywhere: a walk over a subtree
  // that sees none since it listed the subtree may use its list again.
  static inline uint64_t structureChanges_ = 0;
  static bool IsCanvas(const Component* component);
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rb

template <class T>
T* rb::Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

inline rb::Transform& rb::Component::transform() const {
  return gameObject_->transform();
}

// The reads and writes of Transform that ask the object whether a layout places it.
inline rb::Vector3 rb::Transform::localPosition() const {
  SettleMove();
  return owner_->UnderCanvas() ? LaidOutLocalPosition() : localPosition_;
}

inline void rb::Transform::SetLocalPosition(Vector3 p) {
  ReleaseMover();
  if (owner_->UnderCanvas()) {
    SetLaidOutLocalPosition(p);
    return;
  }
  localPosition_ = p;
  MarkDirty();
}
