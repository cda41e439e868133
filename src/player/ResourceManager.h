// The single owner of the player's run-time data: the profile, the inventory, the per-run data
// and the mode progress records, plus the scene's references to the data assets. Kept alive
// across scene loads.
//
// The records of features above the player data (classic and sort progress, the badge tree) are
// held by type without this header naming them: the accessors are templates whose default
// argument names the feature's type, so a caller that has included game/PlayerClassicInfo.h
// writes resources->ClassicInfo() and gets a PlayerClassicInfo&.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "core/DataAsset.h"
#include "core/SingletonBind.h"
#include "core/TypeName.h"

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
  template <class T = rb::PlayerClassicInfo>
  T& ClassicInfo() {
    return Data<T>();
  }
  template <class T = rb::BrickSortModeData>
  T& SortModeData() {
    return Data<T>();
  }
  rb::ItemDatabase* ItemDatabase();
  rb::GameResource* GameResource();
  // Without a badge tree from the scene the root stands alone: the document still round-trips.
  template <class T = rb::NoteNotify>
  T& NoteNotify() {
    if (!noteNotify) noteNotify = std::make_shared<T>();
    return *noteNotify;
  }
  rb::LoadResource* LoadResource() const { return loadResource; }
  // The number of levels in the level data in use.
  int LevelMax() const;

  // The run-time record of type T, one per type, read on first use from the data asset named
  // after the type (T's defaults when there is none).
  template <DataAssetType T>
  T& Data() {
    std::shared_ptr<void>& slot = data_[std::type_index(typeid(T))];
    if (!slot) slot = LoadDataAsset<T>(std::string(ShortTypeName<T>()), AssetNeed::Optional);
    return *static_cast<T*>(slot.get());
  }

  // Whether the saved documents were loaded in this run; they are loaded once.
  bool IsLoaded() const { return loaded_; }
  void MarkLoaded() { loaded_ = true; }

 private:
  std::unique_ptr<rb::PlayerInfo> playerInfo_;
  std::unique_ptr<rb::Inventory> inventory_;
  std::unique_ptr<rb::DataTurnPlayGame> dataTurnPlayGame_;
  std::map<std::type_index, std::shared_ptr<void>> data_;
  bool loaded_ = false;
};

}  // namespace rb
