/*
 * Holds the steps that purchases share and keeps no state of its own. Save writes the player's
 * documents, Notice and PlayVideo pass on to the notification and ad services, and the remaining
 * functions turn a price into text or a sprite name.
 */
#include "progression/ShopPurchase.h"

#include <cctype>
#include <memory>

#include "ads/AdsLogicManager.h"
#include "platform/ui/TextGenerator.h"
#include "player/ItemDatabase.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "ui/NotificationText.h"

namespace rb {

void ShopPurchase::Save(bool profileToo) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources || !resources->IsLoaded()) return;
  SaveLoad::SaveInventory();
  if (profileToo) SaveLoad::SavePlayerInfo();
}

std::string ShopPurchase::ShortOf(const Price& price) {
  std::shared_ptr<const Item> item;
  // An item named "Gem" gives "Not enough gems"; a name already ending in s gets no second one. An
  // id outside the catalogue falls back to "coins".
  std::string name = ItemDatabase::TryGetItem(price.idItem, item) ? item->Name() : "coins";
  // tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char first.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.empty() && name.back() != 's') name += 's';
  return "Not enough " + name;
}

void ShopPurchase::Notice(const std::string& text) {
  if (NotificationText::Initialized()) NotificationText::Instance()->Show(text, NoticeType::Info);
}

void ShopPurchase::PlayVideo(std::function<void()> onSuccess, const std::string& placement) {
  // The empty second argument means that nothing of ours runs when the video is not watched to the
  // end: no reward and no notice.
  AdsLogicManager::Instance()->ShowRewardVideo(std::move(onSuccess), {}, placement);
}

std::string ShopPurchase::PriceIcon(const Price& price) {
  if (price.type == PriceType::Rewards_Video) return "icon_video";
  if (price.type != PriceType::Item) return "";
  std::shared_ptr<const Item> item;
  return ItemDatabase::TryGetItem(price.idItem, item) ? item->Icon() : "";
}

std::string ShopPurchase::PriceText(const Price& price) {
  return TextGenerator::StripTags(price.PriceLocalize());
}

}  // namespace rb
