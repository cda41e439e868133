// Reading pack lists from content.
#include "progression/ShopData.h"

#include "core/JsonFields.h"
#include "platform/Debug.h"
#include "player/ItemDatabase.h"
#include "progression/RewardCheck.h"

namespace rb {
namespace {

// Why a pack cannot be offered, or "" when it can. Its bad claims were left out before.
std::string Refusal(const Json& entry, const PackItem& pack) {
  // Absence has to be read from the raw JSON: once parsed, a missing id is merely None and a
  // missing list merely empty.
  for (const char* field : {"packItemID", "lstItemClaim"})
    if (!entry.contains(field)) return std::string("no \"") + field + "\"";
  // A member of the wrong kind would be read as its default: a price of one coin, say.
  if (!entry["packItemID"].is_number_integer()) return "packItemID is not a whole number";
  // The price is optional, and so are its three members; only those present must be whole numbers.
  // What is absent keeps the default of the parsed pack.
  if (entry.contains("price")) {
    const Json& price = entry["price"];
    if (!price.is_object()) return "price is not an object";
    for (const char* field : {"type", "idItem", "amount"})
      if (price.contains(field) && !price[field].is_number_integer())
        return std::string("price.") + field + " is not a whole number";
  }
  const Json& claims = entry["lstItemClaim"];
  if (!claims.is_array()) return "lstItemClaim is not a list";
  // One malformed claim refuses the whole pack, while a well-formed claim that cannot be granted
  // was merely dropped from it earlier.
  for (size_t c = 0; c < claims.size(); ++c)
    if (!claims[c].is_object() || !claims[c].contains("id") || !claims[c].contains("amount") ||
        !claims[c]["id"].is_number_integer() || !claims[c]["amount"].is_number_integer())
      return "lstItemClaim[" + std::to_string(c) + "] needs a whole \"id\" and \"amount\"";
  // An enum read from a number can hold a value that no enumerator names, so the accepted types
  // are listed and anything else is refused with its number.
  switch (pack.price.type) {
    case PriceType::Item:
    case PriceType::Rewards_Video:
    case PriceType::Event:
    case PriceType::Level:
      break;
    default:
      return "price.type " + std::to_string(static_cast<int>(pack.price.type)) + " is unknown";
  }
  // Looks at the filtered claims, not the raw list, so a pack whose claims were all dropped is
  // refused as well.
  if (pack.lstItemClaim.empty()) return "the pack holds nothing";
  if (pack.price.amount < 0)
    return "price.amount " + std::to_string(pack.price.amount) + " is negative";
  if (pack.price.type == PriceType::Item && !ItemDatabase::Constains(pack.price.idItem))
    return "price.idItem " + std::to_string(pack.price.idItem) + " is not in the catalogue";
  return "";
}

}  // namespace

// The switch has no default, so an id without a name falls through to its number: 10 gives "10".
// The names also serve as button names in the shop and, after "shop", as video placements, so a
// changed string changes those too.
std::string PackItemName(PackItemID id) {
  switch (id) {
    case PackItemID::None:
      return "None";
    case PackItemID::Coins_Video:
      return "Coins_Video";
    case PackItemID::Coins_500:
      return "Coins_500";
    case PackItemID::Coins_1500:
      return "Coins_1500";
    case PackItemID::Gem_Video:
      return "Gem_Video";
    case PackItemID::Bombs_3:
      return "Bombs_3";
    case PackItemID::Undo_3:
      return "Undo_3";
    case PackItemID::Starter:
      return "Starter";
    case PackItemID::Power_Pack:
      return "Power_Pack";
    case PackItemID::Golden_Anim:
      return "Golden_Anim";
    case PackItemID::Daily_1:
      return "Daily_1";
    case PackItemID::Daily_2:
      return "Daily_2";
    case PackItemID::Daily_3:
      return "Daily_3";
    case PackItemID::Daily_4:
      return "Daily_4";
    case PackItemID::Daily_5:
      return "Daily_5";
    case PackItemID::Daily_6:
      return "Daily_6";
    case PackItemID::Daily_7:
      return "Daily_7";
    case PackItemID::Special01:
      return "Special01";
  }
  return std::to_string(static_cast<int>(id));
}

// The pointer leads into lstPack: it stops being valid when LoadAsset runs again or the list is
// otherwise changed.
const PackItem* ShopData::GetPackByItemPack(rb::PackItemID id) const {
  for (const auto& pack : lstPack)
    if (pack.packItemID == id) return &pack;
  return nullptr;
}

// The old list is cleared before anything is checked, so a document of the wrong form leaves the
// shop data empty rather than stale.
void ShopData::LoadAsset(const Json& json, const std::string& source) {
  lstPack.clear();
  auto list = json.is_object() ? json.find("lstPack") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    Debug::LogError(source + ": expected an object with a \"lstPack\" list");
    return;
  }
  // The index counts entries of the document, not packs kept: when entry 1 is refused, entry 2 is
  // still reported as lstPack[2] although it is stored at position 1.
  for (size_t p = 0; p < list->size(); ++p) {
    const Json& entry = (*list)[p];
    const std::string where = source + ": lstPack[" + std::to_string(p) + "]";
    PackItem pack;
    if (!entry.is_object() || !FromJson(entry, pack, where)) {
      Debug::LogError(where + ": expected an object; pack left out");
      continue;
    }
    // Must come before Refusal, which judges emptiness by the claims that remain.
    pack.lstItemClaim = KeepGrantableClaims(pack.lstItemClaim, where + ".lstItemClaim");
    if (std::string why = Refusal(entry, pack); !why.empty()) {
      Debug::LogError(where + ": " + why + "; pack left out");
      continue;
    }
    lstPack.push_back(std::move(pack));
  }
}

}  // namespace rb
