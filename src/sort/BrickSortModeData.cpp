// The saved form of sort-mode progress, and the mode's assets.
#include "sort/BrickSortModeData.h"

#include "core/DataAsset.h"
#include "core/JsonFields.h"
#include "platform/Debug.h"
#include "sort/BrickSortLoader.h"
#include "sort/SortDataBrickSprite.h"

namespace rb {

BrickSortModeData::BrickSortModeData() = default;
BrickSortModeData::~BrickSortModeData() = default;

BrickSortLoader& BrickSortModeData::GameLoader() {
  // The asset is read once and then kept, so a loader assigned beforehand wins, and changing
  // gameLoaderAsset after the first call has no effect.
  if (!gameLoader) gameLoader = LoadDataAsset<BrickSortLoader>(gameLoaderAsset);
  return *gameLoader;
}

SortDataBrickSprite& BrickSortModeData::BrickSprite() {
  if (!sortDataBrickGroup) sortDataBrickGroup = LoadDataAsset<SortDataBrickSprite>(spriteAsset);
  return *sortDataBrickGroup;
}

void BrickSortModeData::SetNextUnlockLevel() {
  // With a maxLevel of 200, 199 becomes 200 and 200 stays. Asking for the limit may load the level
  // asset.
  if (ul < GameLoader().maxLevel) ++ul;
}

std::string BrickSortModeData::SaveToJson() const {
  SaveData data;
  data.SetData(ul);
  return DumpJson(ToJson(data));
}

void BrickSortModeData::LoadFromJson(const std::string& json) {
  // Reset before the early return, so progress from a previous load never survives an empty or
  // unreadable text.
  ul = 0;
  if (json.empty()) return;
  auto parsed = ParseJson(json, "smk");
  SaveData data;
  // ul changes only when both the parsing and the field reading succeed.
  if (parsed && FromJson(*parsed, data, "smk")) ul = data.LevelUnlocked();
  if (ul < 0) {
    // A negative level would send the player to the last level ("coming soon").
    Debug::LogWarning("smk: lu " + std::to_string(ul) + " is below 0; read as 0");
    ul = 0;
  }
}

void BrickSortModeData::LoadAsset(const Json& json, const std::string& source) {
  if (!json.is_object()) {
    Debug::LogError(source + ": the sort mode data is not an object");
    return;
  }
  // Reads one optional name: a missing field keeps the present name silently, a value of another
  // type keeps it and logs.
  auto name = [&](const char* field, std::string& out) {
    auto it = json.find(field);
    if (it == json.end()) return;
    if (it->is_string())
      out = it->get<std::string>();
    else
      Debug::LogError(source + ": " + field + " is not an asset name; \"" + out + "\" is used");
  };
  // Only the names are stored here; GameLoader and BrickSprite load the assets when first asked.
  name("gameLoader", gameLoaderAsset);
  name("sortDataBrickGroup", spriteAsset);
}

}  // namespace rb
