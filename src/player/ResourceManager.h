// The single owner of the player's run-time data: the profile, the inventory, the per-run data
// and the mode progress records, plus the scene's references to the data assets. Kept alive
// across scene loads.
#pragma once

#include <memory>

#include "core/SingletonBind.h"

namespace rb {

class BrickSortModeData;
class DataTurnPlayGame;
class GameResource;
class Inventory;
class ItemDatabase;
class LoadResource;
class NoteNotify;
class PlayerClassicInfo;
class PlayerInfo;

class ResourceManager final : public SingletonBindAlive<ResourceManager> {
  REBOUND_COMPONENT(ResourceManager)

 public:
  ResourceManager();
  ResourceManager(const ResourceManager& other);
  ~ResourceManager() override;

  // Instance() logs when the scene has none; instance() answers null quietly, for code that
  // also works without player data.
  static ResourceManager* instance();

  // Scene references. Left empty, the catalogue, the registry and the level data come from
  // data/ on first use, and the badge tree is a lone root.
  std::shared_ptr<rb::ItemDatabase> itemDatabase;
  std::shared_ptr<rb::GameResource> gameResource;
  std::shared_ptr<rb::NoteNotify> noteNotify;  // root of the badge tree
  rb::LoadResource* loadResource = nullptr;    // the level data; not owned

  rb::PlayerInfo& PlayerInfo();
  // Only the save load replaces the profile.
  void SetPlayerInfo(std::unique_ptr<rb::PlayerInfo> info);
  rb::Inventory& Inventory();  // from the asset "NewInventory" on first use
  rb::DataTurnPlayGame& DataTurnPlayGame();
  void SetDataTurnPlayGame(std::unique_ptr<rb::DataTurnPlayGame> data);
  rb::PlayerClassicInfo& ClassicInfo();   // asset "PlayerClassicInfo"
  rb::BrickSortModeData& SortModeData();  // asset "BrickSortModeData"
  rb::ItemDatabase* ItemDatabase();
  rb::GameResource* GameResource();
  rb::NoteNotify& NoteNotify();
  rb::LoadResource* LoadResource() const { return loadResource; }
  // The number of levels in the level data in use.
  int LevelMax() const;

  // Whether the saved documents were loaded in this run; they are loaded once.
  bool IsLoaded() const { return loaded_; }
  void MarkLoaded() { loaded_ = true; }

 private:
  std::unique_ptr<rb::PlayerInfo> playerInfo_;
  std::unique_ptr<rb::Inventory> inventory_;
  std::unique_ptr<rb::DataTurnPlayGame> dataTurnPlayGame_;
  std::unique_ptr<rb::PlayerClassicInfo> classicInfo_;
  std::unique_ptr<rb::BrickSortModeData> sortModeData_;
  bool loaded_ = false;
};

}  // namespace rb
