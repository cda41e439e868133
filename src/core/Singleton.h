// A plain, lazily created singleton: T::Instance() makes the one T on first use and keeps it for
// the run. Dispose() exists for tests and tools that need a fresh instance; the game never calls
// it.
#pragma once

#include <string>

#include "core/Logs.h"
#include "core/TypeName.h"

namespace rb {

template <class T>
class Singleton {
 public:
  Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

  static T& Instance() {
    // While disposing, hand out the instance being disposed instead of making a new one.
    if (!instance && !destroying) {
      instance = new T();
      Logs::Log("[Singleton][" + std::string(ShortTypeName<T>()) + "] Initialized",
                Logs::Settings::CoreLogEnable);
      static_cast<Singleton*>(instance)->Initialize();
    }
    return *instance;
  }

  static bool HasInstance() { return instance != nullptr; }
  static bool IsInitialized() { return Initialized; }

  // Runs OnDispose on the instance, then deletes it; the next Instance() makes a new one.
  static void Dispose() {
    if (!instance || destroying) return;
    destroying = true;
    Singleton* base = instance;
    base->OnDispose();
    delete base;
    instance = nullptr;
    Initialized = false;
    destroying = false;
  }

  virtual void Initialize() {
    if (!Initialized) Initialized = true;
  }
  virtual void Preload() {}

 protected:
  virtual void OnDispose() {}

  static inline T* instance = nullptr;
  static inline bool Initialized = false;
  static inline bool destroying = false;
};

}  // namespace rb

// The component kinds, so that one include brings every singleton base.
#include "core/SingletonBind.h"
#include "core/SingletonFree.h"
#include "core/SingletonResource.h"
