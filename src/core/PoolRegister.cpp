// Scene-placed pool pre-warming.
#include "core/PoolRegister.h"

#include "core/PoolManager.h"

namespace rb {

// Registers the listed templates with PoolManager in Awake or Start, as startupPoolMode selects;
// with None it is left to an explicit call.
void PoolRegister::RegisterPools(const std::vector<Object>& entries) {
  for (const Object& entry : entries)
    if (GameObject* t = entry.templateObject.get())
      PoolManager::Instance()->RegisterPool(t, entry.size);
}

void PoolRegister::UnRegisterPools(bool destroyOnFinished) {
  for (const Object& entry : pools)
    if (GameObject* t = entry.templateObject.get()) PoolManager::Instance()->UnRegisterPool(t);
  if (destroyOnFinished) {
    // Qualified because the nested PoolRegister::Object hides the engine's Object inside this
    // class.
    rb::Object::Destroy(gameObject());
  } else {
    SetEnabled(false);
  }
}

void PoolRegister::Awake() {
  if (startupPoolMode == StartupPoolMode::WhenCreated) RegisterPools();
}

void PoolRegister::Start() {
  if (startupPoolMode == StartupPoolMode::WhenStarted) RegisterPools();
}

}  // namespace rb
