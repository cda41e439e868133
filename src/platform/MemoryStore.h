// The preference store kept in memory, for tests and the headless runner. It buffers and
// flushes like the on-disk store, and lets a test see what a reopen would find.
#pragma once

#include <memory>

#include "platform/BufferedStore.h"

namespace rb {

class MemoryStore final : public BufferedStore {
 public:
  bool Flush() override;

  // Every Flush call, including those with nothing to commit and those made to fail.
  int FlushCount() const { return flushCount_; }
  // While on, flushes with pending writes fail (and keep the writes), like a full disk.
  void FailFlushes(bool on) { failFlushes_ = on; }
  // A new store holding only the flushed values: what the player finds after a crash.
  std::unique_ptr<MemoryStore> Reopen() const;

 protected:
  bool Commit(const PrefChanges& changes) override;

 private:
  int flushCount_ = 0;
  bool failFlushes_ = false;
};

}  // namespace rb
