// Where SingletonResource finds its templates by path ("Singletons/Transition/Transition"). The
// app and the scene code install a loader; without one every path is missing.
#pragma once

#include <functional>
#include <string>

namespace rb {

class GameObject;

class ResourceTemplates {
 public:
  // Returns the template object for `path`, or null. Templates are kept inactive so that their
  // components never run; copies are made from them.
  using Loader = std::function<GameObject*(const std::string& path)>;

  static void SetLoader(Loader loader);
  static GameObject* Load(const std::string& path);
};

}  // namespace rb
