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

void Store(const std::string& key, const std::string& text) {
  Services::Store().SetString(key, text);
}

void Commit() {
  // The store logs a failed commit and keeps the writes for the next flush.
  Services::Store().Flush();
}

std::string BackupKey(const std::string& key, int n) {
  std::string backup = key + ".unreadable";
  if (n != 1) {
    backup += '.';  // appended piecewise: g++ 12 warns falsely about "." + ... at -O2
    backup += std::to_string(n);
  }
  return backup;
}

// The stored text of `key`: empty when absent; also empty, after the text was kept under a
// backup key, when it is not a JSON object.
std::string ReadDocument(const std::string& key) {
  PreferenceStore& store = Services::Store();
  std::string text = store.GetString(key, "");
  if (text.empty()) return text;
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_discarded() && parsed.is_object()) return text;

  // The same text found again (a start after an earlier rescue that was never saved over)
  // is not copied twice.
  std::string backup;
  bool kept = false;
  for (int n = 1;; ++n) {
    backup = BackupKey(key, n);
    if (!store.HasKey(backup)) break;
    if (store.GetString(backup, "") == text) {
      kept = true;
      break;
    }
  }
  if (!kept) {
    store.SetString(backup, text);
    Commit();
  }
  Debug::LogError("[SaveLoad] the stored \"" + key + "\" is not readable (" +
                  (parsed.is_discarded() ? "not JSON" : "not a JSON object") +
                  "); starting it from defaults, the old text is kept under \"" + backup + "\"");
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

void SaveLoad::Save() {
  if (!ResourceManager::instance()) return;
  for (const std::string& key : DocumentKeys())
    if (const Document* owner = OwnerOf(key)) Store(key, owner->save());
  Commit();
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
