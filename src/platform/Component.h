// Behaviour attached to a scene object. The world calls the lifecycle hooks at fixed moments:
// Awake when the object is first active, OnEnable/OnDisable as it turns on and off, Start before
// the first Update, then Update, FixedUpdate and LateUpdate every frame or physics step.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace rb {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  inline Transform& transform() const;
  const std::string& name() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabledState_; }
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Routines run on the frame loop until they finish, are stopped, or the object is deactivated
  // or destroyed. The routine runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<Component> CloneComponent() const = 0;

  // Which per-frame hooks the class overrides, so the frame loop visits only those components.
  enum PerFrameHook : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
  virtual unsigned PerFrameHooks() const { return kUpdate | kFixedUpdate | kLateUpdate; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // After Instantiate copied this component, before it wakes: reset run-time state the copy
  // must not share. Handle fields need nothing: Instantiate points every handle into the copy
  // that named an object of the copied hierarchy (objects outside it stay as they were).
  virtual void OnCloned() {}
  // The object or an ancestor moved; only for components that asked for it.
  virtual void OnTransformChanged() {}
  void WatchTransform();

  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;
  friend struct FramePhaseLists;
  friend struct RoutineTask;
  void RefreshState();  // runs Awake/OnEnable/OnDisable as the active state demands

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool watchesTransform_ = false;
  // The frame loop's bookkeeping: the place in creation order (0 until registered), the
  // per-frame hooks the class overrides, and the phase lists that hold it now.
  uint64_t creationOrder_ = 0;
  unsigned frameHooks_ = 0;
  unsigned listedIn_ = 0;
  // The scheduler's tasks this component owns and that are not erased yet (never copied).
  size_t routines_ = 0;
};

}  // namespace rb

// Put in the body of every concrete component class: the copy for Instantiate, the type name,
// and the per-frame hooks it overrides (a hook still declared by Component is not overridden).
#define REBOUND_COMPONENT(Type)                                                       \
 public:                                                                              \
  const char* TypeName() const override {                                             \
    return #Type;                                                                     \
  }                                                                                   \
  std::unique_ptr<::rb::Component> CloneComponent() const override {                  \
    return std::make_unique<Type>(*this);                                             \
  }                                                                                   \
  unsigned PerFrameHooks() const override {                                           \
    using Base = void (::rb::Component::*)();                                         \
    return (std::is_same_v<decltype(&Type::Update), Base> ? 0u : kUpdate) |           \
           (std::is_same_v<decltype(&Type::FixedUpdate), Base> ? 0u : kFixedUpdate) | \
           (std::is_same_v<decltype(&Type::LateUpdate), Base> ? 0u : kLateUpdate);    \
  }                                                                                   \
                                                                                      \
 private:

// Component and GameObject need each other; including either brings both.
#include "platform/GameObject.h"
