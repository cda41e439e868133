// The player's key-value store: strings, integers and floats under string keys.
// Writes are buffered and become durable together at Flush(): one flush is one atomic commit,
// so a crash leaves either every value of that flush or none of them.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rb {

enum class PrefKind { String, Int, Float };

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Reads see the pending (not yet flushed) writes.
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::optional<PrefKind> KindOf(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key,
                                const std::string& defaultValue = "") const = 0;
  virtual int64_t GetInt(const std::string& key, int64_t defaultValue = 0) const = 0;
  virtual double GetFloat(const std::string& key, double defaultValue = 0) const = 0;

  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int64_t value) = 0;
  virtual void SetFloat(const std::string& key, double value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual std::vector<std::string> Keys() const = 0;

  // Changes whenever a write or a delete may change what a read returns, and no two stores
  // ever share a value: a reader may keep what it read beside the revision it read it at.
  virtual uint64_t Revision() const = 0;

  // Commits every pending write at once. Returns false (and logs) when the commit failed;
  // the pending writes are then kept for the next flush.
  virtual bool Flush() = 0;

 protected:
  // A revision no store has had yet.
  static uint64_t NextRevision() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
};

}  // namespace rb
