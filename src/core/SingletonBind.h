// Singletons that the scene must contain (GamesSystem, Gun, ...). Instance() finds the one in the
// loaded scenes, or logs an error and returns null.
#pragma once

#include "core/SingletonComponent.h"
#include "platform/World.h"

namespace rb {

template <class T>
class SingletonBind : public SingletonComponent<T> {
  using Base = SingletonComponent<T>;

 public:
  static T* Instance() {
    if (T* t = Base::FindRegisteredOrInScene()) return t;
    if constexpr (T::CoreModule) {
      Logs::Log(Format("[Singleton][{0}] Must be added to scene before run! Instance is null",
                       Base::ShortName()),
                Logs::Settings::CoreLogEnable, Logs::Color::Red);
    } else {
      Logs::LogErrorFormat("[Singleton] Class {0} must be added to scene before run!",
                           Base::ShortName());
    }
    return nullptr;
  }
};

// Kept alive across scene loads once created; a copy that a later scene brings is destroyed.
template <class T>
class SingletonBindAlive : public SingletonBind<T> {
 protected:
  bool KeepAlive() const override { return true; }
};

}  // namespace rb
