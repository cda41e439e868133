// A component with empty pool callbacks, for pooled objects that override only what they need.
#pragma once

#include "core/IPoolable.h"
#include "platform/Component.h"

namespace rb {

class Poolable : public Component, public IPoolable {
  REBOUND_COMPONENT(Poolable)

 public:
  void OnSpawnCallback() override {}
  void OnRecycleCallback() override {}
};

}  // namespace rb
