// Writing and reading the player's documents. A stored text that cannot be read is never
// overwritten without a copy: it is kept under a backup key before defaults take its place.
#include "player/SaveLoad.h"

#include <map>

#include "core/JsonFields.h"
#include "platform/Debug.h"
#include "platform/Json.h"
#include "platform/Services.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"

namespace rb {

namespace {

constexpr const char* kShopDocument = "{}";

// Whether the last commit of player documents failed (its writes wait in the store).
bool unsaved = false;

// The store keeps a text it already holds out of the next commit, so only the documents that
// changed are written.
void Store(const std::string& key, const std::string& text) {
  Services::Store().SetString(key, text);
}

bool Commit() {
  // The store logs a failed commit and keeps the writes for the next flush.
  unsaved = !Services::Store().Flush();
  return !unsaved;
}

std::string BackupKey(const std::string& key, int n) {
  std::string backup = key + ".unreadable";
  if (n != 1) {
    backup += '.';  // appended piecewise: g++ 12 warns falsely about "." + ... at -O2
    backup += std::to_string(n);
  }
  return backup;
}

bool SameValue(const PreferenceStore& store, const std::string& a, const std::string& b) {
  const auto kind = store.KindOf(a);
  if (!kind || kind != store.KindOf(b)) return false;
  switch (*kind) {
    case PrefKind::Int:
      return store.GetInt(a) == store.GetInt(b);
    case PrefKind::Float:
      return store.GetFloat(a) == store.GetFloat(b);
    case PrefKind::String:
      break;
  }
  return store.GetString(a, "") == store.GetString(b, "");
}

// Copies the value of `key`, with its kind, to the first free backup key and commits it; the
// same value found already kept (a start after an earlier rescue that was never saved over) is
// not copied twice. Returns the backup key.
std::string KeepAside(const std::string& key) {
  PreferenceStore& store = Services::Store();
  for (int n = 1;; ++n) {
    const std::string backup = BackupKey(key, n);
    if (store.HasKey(backup)) {
      if (SameValue(store, key, backup)) return backup;
      continue;
    }
    switch (store.KindOf(key).value_or(PrefKind::String)) {
      case PrefKind::Int:
        store.SetInt(backup, store.GetInt(key));
        break;
      case PrefKind::Float:
        store.SetFloat(backup, store.GetFloat(key));
        break;
      case PrefKind::String:
        store.SetString(backup, store.GetString(key, ""));
        break;
    }
    Commit();
    return backup;
  }
}

// Why the stored value of `key` is not a document this game could have written, or empty when
// it is one. `text` receives the stored text.
std::string Unreadable(const std::string& key, std::string& text) {
  const PreferenceStore& store = Services::Store();
  switch (store.KindOf(key).value_or(PrefKind::String)) {
    case PrefKind::Int:
      return "an integer, not a text";
    case PrefKind::Float:
      return "a number, not a text";
    case PrefKind::String:
      break;
  }
  text = store.GetString(key, "");
  if (text.empty()) return "an empty text";
  if (text.size() > SaveLoad::kMaxDocumentBytes)
    return std::to_string(text.size()) + " bytes, more than the " +
           std::to_string(SaveLoad::kMaxDocumentBytes) + " a document may have";
  if (size_t at = JsonNestingPast(text, SaveLoad::kMaxDocumentDepth); at != std::string::npos)
    return "nested deeper than " + std::to_string(SaveLoad::kMaxDocumentDepth) +
           " levels at byte " + std::to_string(at);
  try {
    if (!Json::parse(text).is_object()) return "not a JSON object";
  } catch (const Json::parse_error& e) {
    return "not JSON: error at byte " + std::to_string(e.byte);
  }
  return "";
}

// The stored text of `key`: empty when absent; also empty, after the value was kept under a
// backup key, when it is not a readable document.
std::string ReadDocument(const std::string& key) {
  if (!Services::Store().HasKey(key)) return "";
  std::string text;
  const std::string why = Unreadable(key, text);
  if (why.empty()) return text;
  const std::string backup = KeepAside(key);
  Debug::LogError("[SaveLoad] the stored \"" + key + "\" is not readable (" + why +
                  "); starting it from defaults, the old value is kept under \"" + backup + "\"");
  return "";
}

// The documents the player data owns itself, installed before any feature registers its own.
std::map<std::string, SaveLoad::Document> BuiltInOwners() {
  std::map<std::string, SaveLoad::Document> owners;
  owners[SaveLoad::kShopKey] = {[] { return std::string(kShopDocument); },
                                // The shop keeps no per-player state: the text is only checked.
                                [](const std::string&) { return false; }};
  owners[SaveLoad::kInventoryKey] = {
      [] { return ResourceManager::instance()->Inventory().SaveToJson(); },
      [](const std::string& text) {
        ResourceManager::instance()->Inventory().LoadFromJson(text);
        return false;
      }};
  owners[SaveLoad::kPlayerInfoKey] = {
      [] { return DumpJson(ToJson(ResourceManager::instance()->PlayerInfo())); },
      [](const std::string& text) {
        auto info = std::make_unique<PlayerInfo>();
        if (!text.empty()) FromJson(Json::parse(text), *info, SaveLoad::kPlayerInfoKey);
        ResourceManager::instance()->SetPlayerInfo(std::move(info));
        // A first start (or a rescued unreadable profile): the new profile is stored at once.
        return text.empty();
      }};
  return owners;
}

std::map<std::string, SaveLoad::Document>& Owners() {
  static std::map<std::string, SaveLoad::Document> owners = BuiltInOwners();
  return owners;
}

bool IsDocumentKey(const std::string& key) {
  for (const auto& k : SaveLoad::DocumentKeys())
    if (k == key) return true;
  return false;
}

// The owner of `key`, or null with an error line: a document nobody registered is neither read
// nor written, so its stored text stays as it is.
const SaveLoad::Document* OwnerOf(const std::string& key) {
  auto it = Owners().find(key);
  if (it != Owners().end() && it->second.save && it->second.load) return &it->second;
  Debug::LogError("[SaveLoad] no owner is registered for \"" + key +
                  "\"; its stored text is left as it is");
  return nullptr;
}

}  // namespace

const std::vector<std::string>& SaveLoad::DocumentKeys() {
  static const std::vector<std::string> keys = {
      kTutorialKey, kShopKey, kInventoryKey, kPlayerInfoKey, kClassicKey, kSortKey, kNoteNotifyKey};
  return keys;
}

std::vector<std::string> SaveLoad::BackupKeys(const std::string& key) {
  std::vector<std::string> keys;
  for (int n = 1; Services::Store().HasKey(BackupKey(key, n)); ++n)
    keys.push_back(BackupKey(key, n));
  return keys;
}

void SaveLoad::Register(const std::string& key, Document owner) {
  if (!IsDocumentKey(key)) {
    Debug::LogError("[SaveLoad] \"" + key + "\" is not a player document; not registered");
    return;
  }
  Owners()[key] = std::move(owner);
}

bool SaveLoad::Save() {
  if (!ResourceManager::instance()) return true;
  for (const std::string& key : DocumentKeys())
    if (const Document* owner = OwnerOf(key)) Store(key, owner->save());
  // Nothing changed and nothing waiting from a failed save: no commit at all.
  return Commit();
}

bool SaveLoad::LastSaveFailed() {
  return unsaved;
}

void SaveLoad::Load() {
  for (const std::string& key : DocumentKeys()) LoadDocument(key);
  UpdateAfterLoad();
}

void SaveLoad::SaveDocument(const std::string& key) {
  if (!ResourceManager::instance()) return;
  if (const Document* owner = OwnerOf(key)) {
    Store(key, owner->save());
    Commit();
  }
}

void SaveLoad::LoadDocument(const std::string& key) {
  if (!ResourceManager::instance()) return;
  const Document* owner = OwnerOf(key);
  if (owner && owner->load(ReadDocument(key))) SaveDocument(key);
}

void SaveLoad::UpdateAfterLoad() {
  if (ResourceManager* r = ResourceManager::instance()) r->PlayerInfo().UpdateAfterLoad();
}

}  // namespace rb
