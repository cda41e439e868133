// Pre-warms pools from scene data: a list of templates and sizes registered when the component is
// created or started.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace rb {

enum class StartupPoolMode { None = 0, WhenCreated = 1, WhenStarted = 2 };

class PoolRegister : public Component {
  REBOUND_COMPONENT(PoolRegister)

 public:
  struct Object {
    Handle<GameObject> templateObject;
    int size = 0;
  };

  StartupPoolMode startupPoolMode = StartupPoolMode::None;
  std::vector<Object> pools;

  void RegisterPools() { RegisterPools(pools); }
  // RegisterPool(templateObject, size) for every entry whose template exists.
  static void RegisterPools(const std::vector<Object>& entries);
  // UnRegisterPool for every entry's template, then destroys this object, or only disables this
  // component when `destroyOnFinished` is false.
  void UnRegisterPools(bool destroyOnFinished = true);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace rb
