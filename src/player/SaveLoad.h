// The save and load sequence of the player's documents over the preference store. A full save
// commits all seven documents in one flush, so a crash keeps either the whole new set or the
// whole old one; a single-document save commits that document at once.
#pragma once

#include <string>
#include <vector>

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

  static void Save();
  static void Load();

  static void SaveTutorialSystemData();
  static void LoadTutorialSystemData();
  static void SaveShopData();
  static void LoadShopData();
  static void SaveInventory();
  static void LoadInventory();
  static void SavePlayerInfo();
  static void LoadPlayerInfo();
  static void SaveClassicInfo();
  static void LoadClassicInfo();
  static void SaveSortModeData();
  static void LoadSortModeData();
  static void SaveNoteNotify();
  static void LoadNoteNotify();

  static void UpdateAfterLoad();

  // Where an unreadable text of `key` was kept: "<key>.unreadable", then ".2", ".3", ...
  static std::vector<std::string> BackupKeys(const std::string& key);
};

}  // namespace rb
