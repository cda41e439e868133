// The in-memory preference store: committing is just keeping the values.
#include "platform/MemoryStore.h"

#include "platform/Debug.h"

namespace rb {

bool MemoryStore::Flush() {
  ++flushCount_;
  return BufferedStore::Flush();
}

bool MemoryStore::Commit(const PrefChanges&) {
  if (failFlushes_) {
    Debug::LogError("[MemoryStore] flush failed: flushes are switched off");
    return false;
  }
  return true;
}

std::unique_ptr<MemoryStore> MemoryStore::Reopen() const {
  auto store = std::make_unique<MemoryStore>();
  store->SetCommitted(Committed());
  return store;
}

}  // namespace rb
