// The save and load sequence of the player's documents over the preference store. A full save
// commits the documents that changed in one flush, so a crash keeps either the whole new set or
// the whole old one; a single-document save commits that document at once. A stored value that
// is not a readable document is kept under a backup key before defaults take its place.
//
// The order of the documents is fixed here. The player data owns "sk", "inventory" and
// "playInfo"; the owners of the others live in features above it and register themselves
// (scenes/PlayerDocuments.cpp), so this layer names no feature.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/ResourceManager.h"

namespace rb {

class SaveLoad {
 public:
  // The document keys, in save and load order.
  static constexpr const char* kTutorialKey = "tutk";
  static constexpr const char* kShopKey = "sk";
  static constexpr const char* kInventoryKey = "inventory";
  static constexpr const char* kPlayerInfoKey = "playInfo";
  static constexpr const char* kClassicKey = "cik";
  static constexpr const char* kSortKey = "smk";
  static constexpr const char* kNoteNotifyKey = "noteNotify";
  static const std::vector<std::string>& DocumentKeys();

  // A stored document larger or nested deeper than this is not read: no real one comes near.
  static constexpr size_t kMaxDocumentBytes = 1 << 20;
  static constexpr int kMaxDocumentDepth = 64;

  // How the owner of one document writes and reads it.
  struct Document {
    std::function<std::string()> save;  // the document's text now
    // Takes the stored text (empty when the key is absent or its text was rescued as
    // unreadable); answers true when the state it set up must be stored at once.
    std::function<bool(const std::string& text)> load;
  };
  // Makes `owner` the owner of `key`, one of DocumentKeys(); a later call replaces it.
  static void Register(const std::string& key, Document owner);
  // The owner of a record that ResourceManager keeps by type: T::SaveToJson() and
  // T::LoadFromJson(text). Owners are only called while a ResourceManager exists.
  template <class T>
  static Document DataDocument() {
    return {[] { return ResourceManager::instance()->Data<T>().SaveToJson(); },
            [](const std::string& text) {
              ResourceManager::instance()->Data<T>().LoadFromJson(text);
              return false;
            }};
  }

  // False when the commit failed: the documents stay in memory and in the store's pending
  // writes, and the next save (or any flush) tries again.
  static bool Save();
  static void Load();
  // The last commit of player documents failed and has not been made good since.
  static bool LastSaveFailed();

  // One document, committed at once (save) or read (load).
  static void SaveTutorialSystemData() { SaveDocument(kTutorialKey); }
  static void LoadTutorialSystemData() { LoadDocument(kTutorialKey); }
  static void SaveShopData() { SaveDocument(kShopKey); }
  static void LoadShopData() { LoadDocument(kShopKey); }
  static void SaveInventory() { SaveDocument(kInventoryKey); }
  static void LoadInventory() { LoadDocument(kInventoryKey); }
  static void SavePlayerInfo() { SaveDocument(kPlayerInfoKey); }
  static void LoadPlayerInfo() { LoadDocument(kPlayerInfoKey); }
  static void SaveClassicInfo() { SaveDocument(kClassicKey); }
  static void LoadClassicInfo() { LoadDocument(kClassicKey); }
  static void SaveSortModeData() { SaveDocument(kSortKey); }
  static void LoadSortModeData() { LoadDocument(kSortKey); }
  static void SaveNoteNotify() { SaveDocument(kNoteNotifyKey); }
  static void LoadNoteNotify() { LoadDocument(kNoteNotifyKey); }

  static void UpdateAfterLoad();

  // Where an unreadable value of `key` was kept: "<key>.unreadable", then ".2", ".3", ...
  static std::vector<std::string> BackupKeys(const std::string& key);

 private:
  static void SaveDocument(const std::string& key);
  static void LoadDocument(const std::string& key);
};

}  // namespace rb
