// Finding the registry of configuration assets and reading its own content.
#include "player/GameResource.h"

#include "core/JsonFields.h"
#include "player/ResourceManager.h"

namespace rb {

namespace {

// A static inside a function is built on first use, so SetInstance works even when called while
// other globals are being initialised.
std::shared_ptr<GameResource>& Active() {
  static std::shared_ptr<GameResource> active;
  return active;
}

struct GameResourceContent {
  std::string shop, vipData, dailiReward, specialOffer;
  rb::ModeData modeData;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("shop", self.shop);
    v("vipData", self.vipData);
    v("dailiReward", self.dailiReward);
    v("specialOffer", self.specialOffer);
    v("modeData", self.modeData);
  }
};

}  // namespace

GameResource* GameResource::Instance() {
  if (Active()) return Active().get();
  // This registry is not stored in Active(), so the manager is asked again on each call.
  if (auto* resources = ResourceManager::instance(); resources && resources->gameResource)
    return resources->gameResource.get();
  Active() = LoadDataAsset<GameResource>("GameResource");
  return Active().get();
}

// Passing null drops the active registry, and the next Instance() searches again. The old one is
// released here, so raw pointers taken from Instance() stay valid only if someone else shares its
// ownership.
void GameResource::SetInstance(std::shared_ptr<GameResource> instance) {
  Active() = std::move(instance);
}

void GameResource::LoadAsset(const Json& json, const std::string& source) {
  GameResourceContent content{shop, vipData, dailiReward, specialOffer, modeData};
  // The fields are assigned only after a successful read, so a failed one leaves the registry as
  // it was.
  if (!FromJson(json, content, source)) return;
  shop = content.shop;
  vipData = content.vipData;
  dailiReward = content.dailiReward;
  specialOffer = content.specialOffer;
  modeData = std::move(content.modeData);
}

}  // namespace rb
