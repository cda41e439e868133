// Packs of items with a price, and the lists of them that the game offers: the daily gift
// calendar, the special offer (and the ball shop and member packs, which share the form).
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
  Daily_1 = 16,
  Daily_2 = 17,
  Daily_3 = 18,
  Daily_4 = 19,
  Daily_5 = 20,
  Daily_6 = 21,
  Daily_7 = 22,
  Special01 = 24,
};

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

  // Claims naming no catalogue item or with a negative or zero amount are left out of their
  // pack, one located error line each.
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
