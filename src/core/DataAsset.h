// Data assets read from data/ by name. A data asset type is default-constructible and fills
// itself from its content with `void LoadAsset(const Json& json, const std::string& source)`.
#pragma once

#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/Debug.h"
#include "platform/Json.h"

namespace rb {

template <class T>
concept DataAssetType = requires(T& asset, const Json& json, const std::string& source) {
  asset.LoadAsset(json, source);
};

enum class AssetNeed {
  Required,  // a missing asset is a content error and is logged
  Optional,  // the type's defaults are its content unless an asset says otherwise
};

// The asset `name` read into a new T; a missing or unreadable asset gives T's defaults.
template <DataAssetType T>
std::unique_ptr<T> LoadDataAsset(const std::string& name, AssetNeed need = AssetNeed::Required) {
  auto asset = std::make_unique<T>();
  if (need == AssetNeed::Optional && !Assets::Exists(name)) return asset;
  auto text = Assets::LoadText(name);
  if (!text) {
    Debug::LogError("[Resource] data asset \"" + name + "\" is missing; using defaults");
    return asset;
  }
  auto source = Assets::Resolve(name).value_or(name);
  auto json = ParseJson(*text, source);
  if (!json) return asset;  // ParseJson logged where it failed
  asset->LoadAsset(*json, source);
  return asset;
}

}  // namespace rb
