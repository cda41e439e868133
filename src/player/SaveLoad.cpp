// Writing and reading the player's documents. A stored text that cannot be read is never
// overwritten without a copy: it is kept under a backup key before defaults take its place.
#include "player/SaveLoad.h"

#include "game/PlayerClassicInfo.h"
#include "platform/Debug.h"
#include "platform/Json.h"
#include "platform/Services.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/JsonFields.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/NoteNotify.h"
#include "sort/BrickSortModeData.h"
#include "tutorial/TutorialSystemData.h"

namespace rb {

namespace {

constexpr const char* kShopDocument = "{}";

// Each document as text, without flushing.
std::string TutorialText() {
  return GameResource::Instance()->Tutorial()->SaveToJson();
}
std::string InventoryText(ResourceManager& r) {
  return r.Inventory().SaveToJson();
}
std::string PlayerInfoText(ResourceManager& r) {
  return DumpJson(ToJson(r.PlayerInfo()));
}
std::string ClassicText(ResourceManager& r) {
  return r.ClassicInfo().SaveToJson();
}
std::string SortText(ResourceManager& r) {
  return r.SortModeData().SaveToJson();
}
std::string NoteNotifyText(ResourceManager& r) {
  return r.NoteNotify().SaveToJson();
}

void Store(const char* key, const std::string& text) {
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
std::string ReadDocument(const char* key) {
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
  Debug::LogError(std::string("[SaveLoad] the stored \"") + key + "\" is not readable (" +
                  (parsed.is_discarded() ? "not JSON" : "not a JSON object") +
                  "); starting it from defaults, the old text is kept under \"" + backup + "\"");
  return "";
}

ResourceManager* Resources() {
  return ResourceManager::Instance();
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

void SaveLoad::Save() {
  ResourceManager* r = Resources();
  if (!r) return;
  Store(kTutorialKey, TutorialText());
  Store(kShopKey, kShopDocument);
  Store(kInventoryKey, InventoryText(*r));
  Store(kPlayerInfoKey, PlayerInfoText(*r));
  Store(kClassicKey, ClassicText(*r));
  Store(kSortKey, SortText(*r));
  Store(kNoteNotifyKey, NoteNotifyText(*r));
  Commit();
}

void SaveLoad::Load() {
  LoadTutorialSystemData();
  LoadShopData();
  LoadInventory();
  LoadPlayerInfo();
  LoadClassicInfo();
  LoadSortModeData();
  LoadNoteNotify();
  UpdateAfterLoad();
}

void SaveLoad::SaveTutorialSystemData() {
  Store(kTutorialKey, TutorialText());
  Commit();
}

void SaveLoad::LoadTutorialSystemData() {
  GameResource::Instance()->Tutorial()->LoadFromJson(ReadDocument(kTutorialKey));
}

void SaveLoad::SaveShopData() {
  Store(kShopKey, kShopDocument);
  Commit();
}

void SaveLoad::LoadShopData() {
  // The shop keeps no per-player state: the text is only checked, then dropped.
  ReadDocument(kShopKey);
}

void SaveLoad::SaveInventory() {
  if (ResourceManager* r = Resources()) {
    Store(kInventoryKey, InventoryText(*r));
    Commit();
  }
}

void SaveLoad::LoadInventory() {
  ResourceManager* r = Resources();
  if (!r) return;
  r->Inventory().LoadFromJson(ReadDocument(kInventoryKey));
}

void SaveLoad::SavePlayerInfo() {
  if (ResourceManager* r = Resources()) {
    Store(kPlayerInfoKey, PlayerInfoText(*r));
    Commit();
  }
}

void SaveLoad::LoadPlayerInfo() {
  ResourceManager* r = Resources();
  if (!r) return;
  std::string text = ReadDocument(kPlayerInfoKey);
  auto info = std::make_unique<PlayerInfo>();
  if (text.empty()) {
    // A first start (or a rescued unreadable profile): the new profile is stored at once.
    r->SetPlayerInfo(std::move(info));
    SavePlayerInfo();
    return;
  }
  FromJson(Json::parse(text), *info, kPlayerInfoKey);
  r->SetPlayerInfo(std::move(info));
}

void SaveLoad::SaveClassicInfo() {
  if (ResourceManager* r = Resources()) {
    Store(kClassicKey, ClassicText(*r));
    Commit();
  }
}

void SaveLoad::LoadClassicInfo() {
  ResourceManager* r = Resources();
  if (!r) return;
  r->ClassicInfo().LoadFromJson(ReadDocument(kClassicKey));
}

void SaveLoad::SaveSortModeData() {
  if (ResourceManager* r = Resources()) {
    Store(kSortKey, SortText(*r));
    Commit();
  }
}

void SaveLoad::LoadSortModeData() {
  ResourceManager* r = Resources();
  if (!r) return;
  r->SortModeData().LoadFromJson(ReadDocument(kSortKey));
}

void SaveLoad::SaveNoteNotify() {
  if (ResourceManager* r = Resources()) {
    Store(kNoteNotifyKey, NoteNotifyText(*r));
    Commit();
  }
}

void SaveLoad::LoadNoteNotify() {
  ResourceManager* r = Resources();
  if (!r) return;
  // Without a stored tree the content's own state is the first document, stored at once.
  if (!r->NoteNotify().LoadFromJson(ReadDocument(kNoteNotifyKey))) SaveNoteNotify();
}

void SaveLoad::UpdateAfterLoad() {
  if (ResourceManager* r = Resources()) r->PlayerInfo().UpdateAfterLoad();
}

}  // namespace rb
