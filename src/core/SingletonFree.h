// Singletons made on demand (PoolManager, HUDManager, ...). Instance() finds the one in the loaded
// scenes, or creates a scene object named after the class with the component.
#pragma once

#include "core/SingletonComponent.h"
#include "platform/World.h"

namespace rb {

template <class T>
class SingletonFree : public SingletonComponent<T> {
  using Base = SingletonComponent<T>;

 public:
  static T* Instance() {
    if (T* t = Base::FindRegisteredOrInScene()) return t;
    if constexpr (T::CoreModule) {
      Logs::Log(Format("[Singleton][{0}] Not found! Create empty instance", Base::ShortName()),
                Logs::Settings::CoreLogEnable, Logs::Color::Yellow);
    } else {
      Logs::LogFormat("[Singleton] Class {0} not found! Create empty instance", Base::ShortName());
    }
    GameObject* go = GameObject::Create(Base::ShortName());
    go->AddComponent<T>();  // registers itself in Awake
    return Base::instance.get();
  }
};

template <class T>
class SingletonFreeAlive : public SingletonFree<T> {
 protected:
  bool KeepAlive() const override { return true; }
};

}  // namespace rb
