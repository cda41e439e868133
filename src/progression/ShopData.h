// Packs of items with a price, and the lists of them the game offers: the ball shop, the daily
// gift calendar, the member packs and the special offer share the form.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "player/ItemClaim.h"
#include "player/Price.h"

namespace rb {

// Pack ids; saved as numbers in the profile's lstPackID once a one-off pack is received.
enum class PackItemID {
  None = 0,
  // The ball shop.
  Coins_Video = 1,
  Coins_500 = 2,
  Coins_1500 = 3,
  Gem_Video = 4,
  Bombs_3 = 5,
  Undo_3 = 6,
  Starter = 7,
  Power_Pack = 8,
  Golden_Anim = 9,
  // The daily gifts and the offer.
  Daily_1 = 16,
  Daily_2 = 17,
  Daily_3 = 18,
  Daily_4 = 19,
  Daily_5 = 20,
  Daily_6 = 21,
  Daily_7 = 22,
  Special01 = 24,
};

// The enumeration name ("Golden_Anim"), or the number for an id without one.
std::string PackItemName(PackItemID id);

struct PackItem {
  rb::PackItemID packItemID = rb::PackItemID::None;
  std::vector<ItemClaim> lstItemClaim;  // the contents
  std::string icon;
  std::string backGround;
  std::string description;  // may hold several lines
  rb::Price price;

  int NumberItemClaim() const { return static_cast<int>(lstItemClaim.size()); }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("packItemID", self.packItemID);
    v("lstItemClaim", self.lstItemClaim);
    v("icon", self.icon);
    v("backGround", self.backGround);
    v("description", self.description);
    v("price", self.price);
  }
};

class ShopData {
 public:
  std::vector<PackItem> lstPack;  // in display order

  // The first pack with that id, or null.
  const PackItem* GetPackByItemPack(rb::PackItemID id) const;

  // A claim naming no catalogue item or with an amount below 1 is left out of its pack, one
  // located error line each. A pack that lacks its id or its contents, holds nothing after that,
  // or costs a negative amount (or an item outside the catalogue) is left out whole, one line
  // too; the other packs are kept. A pack without a price costs the default (handed-out gifts).
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
