// Where the run's player data lives, made on first use.
#include "player/ResourceManager.h"

#include "board/LoadResource.h"
#include "game/DataTurnPlayGame.h"
#include "game/PlayerClassicInfo.h"
#include "platform/World.h"
#include "player/DataAsset.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/ItemDatabase.h"
#include "player/PlayerInfo.h"
#include "progression/NoteNotify.h"
#include "sort/BrickSortModeData.h"

namespace rb {

ResourceManager::ResourceManager() = default;

// A copy shares the scene references; the player data stays with the original.
ResourceManager::ResourceManager(const ResourceManager& other)
    : SingletonBindAlive<ResourceManager>(other),
      itemDatabase(other.itemDatabase),
      gameResource(other.gameResource),
      noteNotify(other.noteNotify),
      loadResource(other.loadResource) {}

ResourceManager::~ResourceManager() = default;

ResourceManager* ResourceManager::instance() {
  if (ResourceManager* registered = SingletonComponent<ResourceManager>::instance.get())
    return registered;
  return World::FindObjectOfType<ResourceManager>();
}

rb::PlayerInfo& ResourceManager::PlayerInfo() {
  if (!playerInfo_) playerInfo_ = std::make_unique<rb::PlayerInfo>();
  return *playerInfo_;
}

void ResourceManager::SetPlayerInfo(std::unique_ptr<rb::PlayerInfo> info) {
  if (info) playerInfo_ = std::move(info);
}

rb::Inventory& ResourceManager::Inventory() {
  if (!inventory_) inventory_ = LoadDataAsset<rb::Inventory>("NewInventory");
  return *inventory_;
}

rb::DataTurnPlayGame& ResourceManager::DataTurnPlayGame() {
  if (!dataTurnPlayGame_) dataTurnPlayGame_ = std::make_unique<rb::DataTurnPlayGame>();
  return *dataTurnPlayGame_;
}

void ResourceManager::SetDataTurnPlayGame(std::unique_ptr<rb::DataTurnPlayGame> data) {
  if (data) dataTurnPlayGame_ = std::move(data);
}

rb::PlayerClassicInfo& ResourceManager::ClassicInfo() {
  if (!classicInfo_)
    classicInfo_ = LoadDataAsset<rb::PlayerClassicInfo>("PlayerClassicInfo", AssetNeed::Optional);
  return *classicInfo_;
}

rb::BrickSortModeData& ResourceManager::SortModeData() {
  if (!sortModeData_)
    sortModeData_ = LoadDataAsset<rb::BrickSortModeData>("BrickSortModeData", AssetNeed::Optional);
  return *sortModeData_;
}

rb::ItemDatabase* ResourceManager::ItemDatabase() {
  return itemDatabase ? itemDatabase.get() : rb::ItemDatabase::Instance();
}

rb::GameResource* ResourceManager::GameResource() {
  return gameResource ? gameResource.get() : rb::GameResource::Instance();
}

int ResourceManager::LevelMax() const {
  const rb::LoadResource* levels = loadResource ? loadResource : rb::LoadResource::Instance();
  return levels ? levels->LevelMax() : 0;
}

rb::NoteNotify& ResourceManager::NoteNotify() {
  // Without a badge tree from the scene the root stands alone: the document still round-trips.
  if (!noteNotify) noteNotify = std::make_shared<rb::NoteNotify>();
  return *noteNotify;
}

}  // namespace rb
