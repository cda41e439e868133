// Where the run's player data lives, made on first use.
#include "player/ResourceManager.h"

#include "platform/World.h"
#include "player/DataTurnPlayGame.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/ItemDatabase.h"
#include "player/PlayerInfo.h"
#include "player/PlayerLinks.h"

namespace rb {

ResourceManager::ResourceManager() = default;

// A copy shares the scene references; the player data stays with the original.
ResourceManager::ResourceManager(const ResourceManager& other)
    : SingletonBindAlive<ResourceManager>(other),
      itemDatabase(other.itemDatabase),
      gameResource(other.gameResource),
      noteNotify(other.noteNotify),
      loadResource(other.loadResource) {}

// Defaulted here because destroying the unique_ptr members needs their complete types, which the
// header only forward-declares.
ResourceManager::~ResourceManager() = default;

ResourceManager* ResourceManager::instance() {
  // The registered singleton wins; the scene search covers a call made while none is registered.
  if (ResourceManager* registered = SingletonComponent<ResourceManager>::instance.get())
    return registered;
  return World::FindObjectOfType<ResourceManager>();
}

rb::PlayerInfo& ResourceManager::PlayerInfo() {
  // A caller that comes before the save load gets a default profile, which SetPlayerInfo later
  // replaces.
  if (!playerInfo_) playerInfo_ = std::make_unique<rb::PlayerInfo>();
  return *playerInfo_;
}

void ResourceManager::SetPlayerInfo(std::unique_ptr<rb::PlayerInfo> info) {
  // Replacing destroys the old profile, so a reference taken earlier from PlayerInfo() must not be
  // kept across a load. A null is ignored and the current profile stays.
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

rb::ItemDatabase* ResourceManager::ItemDatabase() {
  // The scene's reference takes precedence over the shared instance, which is asked again on each
  // call and not stored in the member.
  return itemDatabase ? itemDatabase.get() : rb::ItemDatabase::Instance();
}

rb::GameResource* ResourceManager::GameResource() {
  return gameResource ? gameResource.get() : rb::GameResource::Instance();
}

int ResourceManager::LevelMax() const {
  return PlayerLinks::Ask(PlayerLinks::levelCount);
}

}  // namespace rb
