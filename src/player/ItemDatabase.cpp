// The active item catalogue and how its content is read.
#include "player/ItemDatabase.h"

#include <unordered_set>

#include "core/DataAsset.h"
#include "core/JsonFields.h"
#include "core/TypeName.h"
#include "platform/Debug.h"
#include "player/ResourceManager.h"

namespace rb {

namespace {

// Holds the one catalogue the process uses and turns its JSON content into items. LoadAsset fills
// the collectors, drops bad entries and calls BuildMap, which indexes the kept items by id; the
// static look-ups go through Instance(), which finds and activates a catalogue when none is
// active. The map shares the item objects with the collectors, so code that changes the collectors
// must call BuildMap again before ids are looked up.
std::shared_ptr<ItemDatabase>& Active() {
  static std::shared_ptr<ItemDatabase> active;
  return active;
}

std::string DatabaseTypeName() {
  return std::string(ShortTypeName<ItemDatabase>());
}

// The kind fixes the C++ type before any field is read; null for an unknown kind lets LoadAsset
// skip that entry.
std::shared_ptr<Item> MakeItem(const std::string& kind) {
  if (kind == "Item") return std::make_shared<Item>();
  if (kind == "ItemBall") return std::make_shared<ItemBall>();
  if (kind == "EXPItem") return std::make_shared<EXPItem>();
  return nullptr;
}

// Why a ball skin's entry cannot be offered, or "": a skin is sold, used and fired, so it must say
// what it looks like, its size class, its rarity and a price that is an object of whole numbers,
// not below 0.
std::string SkinRefusal(const Json& json) {
  for (const char* field : {"icon", "price", "ballsize", "rarityType"})
    if (!json.contains(field)) return std::string("no \"") + field + "\"";
  const Json& price = json["price"];
  if (!price.is_object()) return "price is not an object";
  // Absent price fields pass, with amount counting as 0; a present 2.5 or "5" is refused here,
  // before value() below converts the amount to int.
  for (const char* field : {"type", "idItem", "amount"})
    if (price.contains(field) && !price[field].is_number_integer())
      return std::string("price.") + field + " is not a whole number";
  if (price.value("amount", 0) < 0)
    return "price.amount " + std::to_string(price.value("amount", 0)) + " is negative";
  return "";
}

// Fields is a static template, not virtual, so the reader sees just the static type: without the
// cast a ball's ballsize and rarityType would stay at their defaults.
bool ReadItem(Item& item, const Json& json, const std::string& where) {
  if (auto* ball = dynamic_cast<ItemBall*>(&item)) return FromJson(json, *ball, where);
  return FromJson(json, item, where);
}

}  // namespace

ItemDatabase* ItemDatabase::Instance() {
  if (Active()) return Active().get();
  std::shared_ptr<ItemDatabase> found;
  if (auto* resources = ResourceManager::instance(); resources && resources->itemDatabase)
    found = resources->itemDatabase;
  else if (Assets::Exists(DatabaseTypeName()))
    found = LoadDataAsset<ItemDatabase>(DatabaseTypeName());
  // The failure is not remembered: the next call searches and logs again.
  if (!found) {
    Debug::LogError("[DATABASE] The asset " + DatabaseTypeName() + " no found!");
    return nullptr;
  }
  Initialize(std::move(found));
  return Active().get();
}

void ItemDatabase::Initialize(std::shared_ptr<ItemDatabase> data) {
  if (!data) {
    Debug::LogError("[DATABASE] The " + DatabaseTypeName() + " is null!");
    return;
  }
  // Indexed before it becomes active, because Find answers from map_ alone. A null refused above
  // leaves the current catalogue in place.
  data->BuildMap();
  Active() = std::move(data);
}

void ItemDatabase::Release() {
  Active().reset();
}

bool ItemDatabase::Constains(int id) {
  auto* db = Instance();
  return db && db->map_.count(id) > 0;
}

bool ItemDatabase::TryGetItem(int id, std::shared_ptr<const Item>& item) {
  auto* db = Instance();
  item = db ? db->Find(id) : nullptr;
  return item != nullptr;
}

const ItemCollector* ItemDatabase::GetItemCollector(rb::DataType dataType) {
  auto* db = Instance();
  if (!db) return nullptr;
  for (const auto& collector : db->collectors)
    if (collector.dataType == dataType) return &collector;
  return nullptr;
}

const Item* ItemDatabase::Resolve(int id, std::shared_ptr<const Item>& cache) {
  // The ids are compared because records expose theirs as a public field, which can change without
  // the cache being reset. A miss leaves the cache null, so the next call asks again.
  if (!cache || cache->id != id) TryGetItem(id, cache);
  return cache.get();
}

void ItemDatabase::BuildMap() {
  size_t total = 0;
  for (const auto& collector : collectors) total += collector.items.size();
  map_.clear();
  map_.reserve(total);
  for (const auto& collector : collectors)
    for (const auto& item : collector.items)
      if (item) map_.emplace(item->id, item);  // emplace keeps the first of an id
}

std::shared_ptr<const Item> ItemDatabase::Find(int id) const {
  auto it = map_.find(id);
  return it == map_.end() ? nullptr : it->second;
}

void ItemDatabase::LoadAsset(const Json& json, const std::string& source) {
  collectors.clear();
  auto list = json.find("collectors");
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    Debug::LogError(source + ": expected an object with a \"collectors\" list");
    return;
  }
  std::unordered_set<int> seen;
  for (size_t c = 0; c < list->size(); ++c) {
    const Json& entry = (*list)[c];
    std::string where = source + ": collectors[" + std::to_string(c) + "]";
    if (!entry.is_object()) {
      Debug::LogError(where + ": expected an object; collector left out");
      continue;
    }
    ItemCollector collector;
    json_fields::Read(entry.value("nameCollector", Json(collector.nameCollector)),
                      collector.nameCollector, where + ".nameCollector");
    if (auto type = entry.find("dataType"); type != entry.end())
      json_fields::Read(*type, collector.dataType, where + ".dataType");
    auto items = entry.find("items");
    if (items != entry.end() && items->is_array()) {
      for (size_t i = 0; i < items->size(); ++i) {
        const Json& itemJson = (*items)[i];
        std::string itemWhere = where + ".items[" + std::to_string(i) + "]";
        std::string kind = "Item";
        if (itemJson.is_object() && itemJson.contains("kind") && itemJson["kind"].is_string())
          kind = itemJson["kind"].get<std::string>();
        // Item::id starts at 1, so an entry without an id would otherwise claim id 1. A non-object
        // falls through to ReadItem, which rejects it.
        if (itemJson.is_object() && !itemJson.contains("id")) {
          Debug::LogError(itemWhere + ": no \"id\"; item left out");
          continue;
        }
        auto item = MakeItem(kind);
        if (!item) {
          Debug::LogError(itemWhere + ": unknown item kind \"" + kind + "\"; item left out");
          continue;
        }
        // Checked on the raw JSON, since after reading, a missing ballsize would look like a real
        // Medium.
        if (kind == "ItemBall" && itemJson.is_object()) {
          if (std::string why = SkinRefusal(itemJson); !why.empty()) {
            Debug::LogError(itemWhere + ": " + why + "; ball left out");
            continue;
          }
        }
        if (!ReadItem(*item, itemJson, itemWhere)) {
          Debug::LogError(itemWhere + ": expected an object; item left out");
          continue;
        }
        // A repeat stays in its collector's list; it is map_ that keeps just the first.
        if (!seen.insert(item->id).second)
          Debug::LogWarning(itemWhere + ": id " + std::to_string(item->id) +
                            " is already in the catalogue; the first one is kept");
        collector.items.push_back(std::move(item));
      }
    }
    collectors.push_back(std::move(collector));
  }
  BuildMap();
  // A skin paid with an item the catalogue does not hold could never be bought.
  bool dropped = false;
  // Needs the finished map, as a price may name an item from a later collector.
  for (size_t c = 0; c < collectors.size(); ++c) {
    auto& items = collectors[c].items;
    // Walks from the end so that erase shifts just the entries already checked: with 3 items, i
    // runs 2, 1, 0, and the loop ends before a wrapped unsigned index is used.
    for (size_t i = items.size(); i-- > 0;) {
      const Item* item = items[i].get();
      if (!dynamic_cast<const ItemBall*>(item) || item->price.type != PriceType::Item ||
          map_.count(item->price.idItem))
        continue;
      Debug::LogError(source + ": collectors[" + std::to_string(c) + "]: ball " +
                      std::to_string(item->id) + " is paid with item " +
                      std::to_string(item->price.idItem) +
                      ", which is not in the catalogue; ball left out");
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      dropped = true;
    }
  }
  // The map shares ownership, so an erased ball would still be found by id until this rebuild.
  if (dropped) BuildMap();
}

}  // namespace rb
