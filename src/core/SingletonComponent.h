// Base of the component singletons: the instance registers itself when the engine creates it
// (Awake), a second one destroys its own object at once, and the instance clears when destroyed.
// The kinds (SingletonBind, SingletonFree, SingletonResource and their Alive forms) decide where
// Instance() finds the object when none is registered.
#pragma once

#include <string>

#include "core/Format.h"
#include "core/Logs.h"
#include "core/TypeName.h"
#include "platform/Component.h"
#include "platform/World.h"

namespace rb {

template <class T>
class SingletonComponent : public Component {
 public:
  // True while an instance is registered.
  static bool Initialized() { return instance.get() != nullptr; }

  // Hook run once by the instance when it registers; subclasses put their creation code here.
  virtual void OnAwake() {}
  virtual void Preload() {}

  // Set `static constexpr bool CoreModule = true;` in T for the core modules (the pool, the
  // console): KeepAlive is applied after the duplicate check and their lines are coloured and
  // written only when Logs::Settings::CoreLogEnable is on.
  static constexpr bool CoreModule = false;

 protected:
  // True for the Alive kinds: the object survives scene loads.
  virtual bool KeepAlive() const { return false; }

  // Registration. Final so that no subclass can skip it; use OnAwake instead.
  void Awake() final {
    T* self = static_cast<T*>(this);
    constexpr bool core = T::CoreModule;
    if (!core && KeepAlive()) GameObject::DontDestroyOnLoad(gameObject());
    if (!instance.get()) {
      instance = self;
    } else if (instance.get() != self) {
      if (core) {
        Logs::Log(Format("[Singleton][{0}] Initialized multiple times!", ShortName()),
                  Logs::Settings::CoreLogEnable, Logs::Color::Red);
      } else {
        Logs::LogWarningFormat("[Singleton] Class {0} is initialized multiple times!",
                               FullTypeName<T>());
      }
      Object::DestroyImmediate(gameObject());
      return;
    }
    if (core) {
      if (KeepAlive()) GameObject::DontDestroyOnLoad(gameObject());
      Logs::Log(Format("[Singleton][{0}] Initialized, KeepAlive={1}", ShortName(), KeepAlive()),
                Logs::Settings::CoreLogEnable, Logs::Color::Green);
    }
    OnAwake();
  }

  static std::string ShortName() { return std::string(ShortTypeName<T>()); }

  // The registered instance, else the first one in the loaded scenes (which then registers).
  static T* FindRegisteredOrInScene() {
    if (T* t = instance.get()) return t;
    if (T* found = World::FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    return nullptr;
  }

  // Reads empty once the registered object is destroyed, so Instance() looks again.
  static inline Handle<T> instance;
};

}  // namespace rb
