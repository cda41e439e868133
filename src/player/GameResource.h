// The registry of the game's configuration assets. Each is read from data/ once, on first use,
// by its asset name: the type's own name ("PowerupData"), or for the shop-like references the
// name the GameResource asset gives them.
//
// The accessors are templates whose default argument names the feature's type, so this header
// needs no feature header: a caller that has included powerups/PowerupData.h writes
// GameResource::Instance()->Powerup() and gets a PowerupData*.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "core/DataAsset.h"
#include "core/TypeName.h"
#include "player/ModeData.h"

namespace rb {

class BallSizeValue;
class ClassicModeData;
class DailyMissionData;
class PowerupData;
class RoyalPassData;
class ShopData;
class TutorialSystemData;

class GameResource {
 public:
  // The active registry: the one set last, else ResourceManager's, else the asset
  // "GameResource" (an empty registry when that is missing too).
  static GameResource* Instance();
  static void SetInstance(std::shared_ptr<GameResource> instance);

  // Asset names of the ShopData references, from the GameResource asset.
  std::string shop = "Shop";
  std::string vipData = "VipData";
  std::string dailiReward = "DailiReward";
  std::string specialOffer = "SpecialOffer";
  rb::ModeData modeData;

  template <class T = ShopData>
  T* Shop() {
    return Get<T>(shop);
  }
  template <class T = ShopData>
  T* VipData() {
    return Get<T>(vipData);
  }
  template <class T = ShopData>
  T* DailiReward() {
    return Get<T>(dailiReward);
  }
  template <class T = ShopData>
  T* SpecialOffer() {
    return Get<T>(specialOffer);
  }
  rb::ModeData& ModeData() { return modeData; }

  template <class T = BallSizeValue>
  T* BallSize() {
    return Get<T>();
  }
  template <class T = PowerupData>
  T* Powerup() {
    return Get<T>();
  }
  template <class T = rb::ClassicModeData>
  T* ClassicModeData() {
    return Get<T>();
  }
  // Tutorial progress has no content of its own; its defaults stand in for a missing asset.
  template <class T = TutorialSystemData>
  T* Tutorial() {
    return Get<T>(std::string(ShortTypeName<T>()), AssetNeed::Optional);
  }
  template <class T = rb::DailyMissionData>
  T* DailyMissionData() {
    return Get<T>();
  }
  template <class T = rb::RoyalPassData>
  T* RoyalPassData() {
    return Get<T>();
  }

  // The asset of type T named `name` (T's own name by default), read on first use. Never null:
  // a missing asset is logged and gives T's defaults.
  template <DataAssetType T>
  T* Get(std::string name = std::string(ShortTypeName<T>()), AssetNeed need = AssetNeed::Required) {
    auto key = std::make_pair(std::type_index(typeid(T)), name);
    auto it = assets_.find(key);
    if (it == assets_.end())
      it = assets_.emplace(key, std::shared_ptr<void>(LoadDataAsset<T>(name, need))).first;
    return static_cast<T*>(it->second.get());
  }
  // Puts an asset in place of the one in data/ (scene set-up, tests).
  template <class T>
  void Set(std::shared_ptr<T> asset, std::string name = std::string(ShortTypeName<T>())) {
    assets_[std::make_pair(std::type_index(typeid(T)), std::move(name))] = std::move(asset);
  }

  // The GameResource asset: the reference names and the mode list.
  void LoadAsset(const Json& json, const std::string& source);

 private:
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
};

}  // namespace rb
