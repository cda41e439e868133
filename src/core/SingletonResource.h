// Singletons made from a template in the resources (Transition). Instance() copies the template
// at ResourcePath() and takes the copy's component.
#pragma once

#include <string>

#include "core/ResourceTemplates.h"
#include "core/SingletonComponent.h"

namespace rb {

template <class T>
class SingletonResource : public SingletonComponent<T> {
  using Base = SingletonComponent<T>;

 public:
  // Templates folder, then a folder and an entry named after the class.
  static std::string ResourcePath() {
    return std::string(kTemplatesFolder) + "/" + Base::ShortName() + "/" + Base::ShortName();
  }

  static T* Instance() {
    if (T* t = Base::instance.get()) return t;
    const std::string path = ResourcePath();
    GameObject* source = ResourceTemplates::Load(path);
    if (!source) {
      Logs::LogErrorFormat("[{0}] Wrong resources path: {1}!", Base::ShortName(), path);
      return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(source, nullptr);
    if (!copy) return nullptr;
    if (!copy->GetComponent<T>()) {
      Logs::LogErrorFormat("[{0}] Component not found in object: {1}!", Base::ShortName(),
                           copy->name);
      // Without the component the copy is of no use, and every later call would make another.
      Object::DestroyImmediate(copy);
      return nullptr;
    }
    copy->SetActive(true);  // wakes the component, which registers itself
    return Base::instance.get();
  }

  static constexpr const char* kTemplatesFolder = "Singletons";
};

template <class T>
class SingletonResourceAlive : public SingletonResource<T> {
 protected:
  bool KeepAlive() const override { return true; }
};

}  // namespace rb
