// Pending writes over committed values; the backends only decide how a commit is made durable.
#include "platform/BufferedStore.h"

#include <cmath>

#include "platform/Debug.h"

namespace rb {

// The variant's index is the kind itself, so reordering either the alternatives or the enum
// changes what every stored value reports.
PrefKind KindOfValue(const PrefValue& value) {
  return static_cast<PrefKind>(value.index());
}

const char* KindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::String:
      return "string";
    case PrefKind::Int:
      return "int";
    case PrefKind::Float:
      return "float";
  }
  return "string";
}

std::optional<PrefKind> KindFromName(const std::string& name) {
  // Searches through KindName, so both directions share one table of names. An unknown name gives
  // nothing.
  for (PrefKind kind : {PrefKind::String, PrefKind::Int, PrefKind::Float}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

// Looks in the pending writes first, where an empty optional is a pending delete that hides the
// committed value. After DeleteAll and SetInt("a", 1), "a" reads 1 and every other key is absent,
// though the committed map is still full. The pointer leads into the maps, so use it before the
// next change.
const PrefValue* BufferedStore::Find(const std::string& key) const {
  if (auto it = pending_.writes.find(key); it != pending_.writes.end()) {
    return it->second ? &*it->second : nullptr;
  }
  if (pending_.clearAll) return nullptr;
  auto it = committed_.find(key);
  return it == committed_.end() ? nullptr : &it->second;
}

bool BufferedStore::HasKey(const std::string& key) const {
  return Find(key) != nullptr;
}

std::optional<PrefKind> BufferedStore::KindOf(const std::string& key) const {
  const PrefValue* value = Find(key);
  if (!value) return std::nullopt;
  return KindOfValue(*value);
}

std::string BufferedStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  const PrefValue* value = Find(key);
  const auto* s = value ? std::get_if<std::string>(value) : nullptr;
  return s ? *s : defaultValue;
}

int64_t BufferedStore::GetInt(const std::string& key, int64_t defaultValue) const {
  const PrefValue* value = Find(key);
  const auto* i = value ? std::get_if<int64_t>(value) : nullptr;
  return i ? *i : defaultValue;
}

double BufferedStore::GetFloat(const std::string& key, double defaultValue) const {
  const PrefValue* value = Find(key);
  const auto* d = value ? std::get_if<double>(value) : nullptr;
  return d ? *d : defaultValue;
}

// Equality covers the kind too: the integer 1 over a stored float 1.0 is a change and gets
// written.
void BufferedStore::Write(const std::string& key, PrefValue value) {
  // The value already held is nothing to commit: a flush after it costs no write to the disk.
  if (const PrefValue* held = Find(key); held && *held == value) return;
  pending_.writes[key] = std::move(value);
  revision_ = NextRevision();
}

void BufferedStore::SetString(const std::string& key, const std::string& value) {
  Write(key, value);
}

void BufferedStore::SetInt(const std::string& key, int64_t value) {
  Write(key, value);
}

void BufferedStore::SetFloat(const std::string& key, double value) {
  // NaN also differs from itself, so Write would take each repeat for a change.
  if (std::isnan(value)) {
    Debug::LogError("[Prefs] SetFloat(" + key + "): not a number, ignored");
    return;
  }
  Write(key, value);
}

void BufferedStore::DeleteKey(const std::string& key) {
  // The delete is recorded, not done by erasing the entry: without the marker, Find would fall
  // through to the committed value and the key would reappear.
  pending_.writes[key] = std::nullopt;
  revision_ = NextRevision();
}

void BufferedStore::DeleteAll() {
  // A commit clears first and applies the writes after, so writes left from before this call would
  // survive the clear. Later ones are meant to.
  pending_.writes.clear();
  pending_.clearAll = true;
  revision_ = NextRevision();
}

std::vector<std::string> BufferedStore::Keys() const {
  std::map<std::string, bool> present;
  if (!pending_.clearAll) {
    for (const auto& [key, value] : committed_) present[key] = true;
  }
  // Pending entries overrule committed ones, and a pending delete turns its key to false so that
  // the loop below skips it. The map supplies the sorted order.
  for (const auto& [key, value] : pending_.writes) present[key] = value.has_value();
  std::vector<std::string> keys;
  for (const auto& [key, here] : present) {
    if (here) keys.push_back(key);
  }
  return keys;
}

bool BufferedStore::Flush() {
  if (pending_.Empty()) return true;
  // On failure the pending changes stay as they are: reads still see them and the next Flush
  // offers them again.
  if (!Commit(pending_)) return false;
  // Repeats on the committed map what the backend stored, in the same order. Readers see the same
  // values before and after, so the revision stays put.
  if (pending_.clearAll) committed_.clear();
  for (auto& [key, value] : pending_.writes) {
    if (value) {
      committed_[key] = std::move(*value);
    } else {
      committed_.erase(key);
    }
  }
  pending_ = PrefChanges{};
  return true;
}

}  // namespace rb
