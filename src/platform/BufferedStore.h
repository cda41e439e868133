// The write buffer shared by every preference store: pending writes overlay the committed values
// until Flush hands them to the backend in one piece. Writing the value a key already holds
// changes nothing, so a flush with only such writes commits nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/PreferenceStore.h"

namespace rb {

// Alternative order matches PrefKind: String, Int, Float.
using PrefValue = std::variant<std::string, int64_t, double>;

PrefKind KindOfValue(const PrefValue& value);
const char* KindName(PrefKind kind);  // "string", "int", "float"
std::optional<PrefKind> KindFromName(const std::string& name);

// What one flush has to commit: first drop everything when `clearAll`, then apply `writes`
// (a value to store, or nothing to delete the key).
struct PrefChanges {
  bool clearAll = false;
  std::map<std::string, std::optional<PrefValue>> writes;
  bool Empty() const { return !clearAll && writes.empty(); }
};

class BufferedStore : public PreferenceStore {
 public:
  bool HasKey(const std::string& key) const override;
  std::optional<PrefKind> KindOf(const std::string& key) const override;
  // A key of another kind reads as the default, as an absent one does.
  std::string GetString(const std::string& key,
                        const std::string& defaultValue = "") const override;
  int64_t GetInt(const std::string& key, int64_t defaultValue = 0) const override;
  double GetFloat(const std::string& key, double defaultValue = 0) const override;

  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int64_t value) override;
  // NaN is refused with a log line: it has no exact stored form.
  void SetFloat(const std::string& key, double value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;  // sorted
  uint64_t Revision() const override { return revision_; }

  bool Flush() override;

  bool HasPendingWrites() const { return !pending_.Empty(); }
  const std::map<std::string, PrefValue>& Committed() const { return committed_; }

 protected:
  // Makes `changes` durable as one unit; on false nothing of them may have been kept.
  virtual bool Commit(const PrefChanges& changes) = 0;
  // For backends that load what is already stored when they open.
  void SetCommitted(std::map<std::string, PrefValue> values) {
    committed_ = std::move(values);
    revision_ = NextRevision();
  }

 private:
  const PrefValue* Find(const std::string& key) const;
  void Write(const std::string& key, PrefValue value);

  std::map<std::string, PrefValue> committed_;
  PrefChanges pending_;
  uint64_t revision_ = NextRevision();
};

}  // namespace rb
