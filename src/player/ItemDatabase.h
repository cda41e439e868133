// The item catalogue: collectors of items by kind, and the id map built from them. One
// catalogue is active for the process; the static operations answer from it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Json.h"
#include "player/Item.h"

namespace rb {

enum class DataType { Currency = 0, Powerup = 1, Booster = 2, ItemPlayerInfo = 3, ItemBalls = 4 };

struct ItemCollector {
  std::string nameCollector = "other";
  rb::DataType dataType = rb::DataType::Currency;
  std::vector<std::shared_ptr<Item>> items;
};

class ItemDatabase {
 public:
  static constexpr int NoneId = 0;

  std::vector<ItemCollector> collectors;

  // The active catalogue. When none is active: the one the ResourceManager references, else
  // the asset "ItemDatabase"; null (with an error line) when neither exists.
  static ItemDatabase* Instance();
  // Makes `data` active and builds its id map; null is refused with an error line.
  static void Initialize(std::shared_ptr<ItemDatabase> data);
  // Forgets the active catalogue, so the next Instance() looks for one again.
  static void Release();

  static bool Constains(int id);
  static bool TryGetItem(int id, std::shared_ptr<const Item>& item);
  static const ItemCollector* GetItemCollector(rb::DataType dataType);
  // Keeps a record's cached entry for `id` in step with the active catalogue.
  static const Item* Resolve(int id, std::shared_ptr<const Item>& cache);

  // Reads the catalogue content; `source` names the asset in error lines. Unknown kinds and
  // unreadable entries are logged and left out.
  void LoadAsset(const Json& json, const std::string& source);

  // The id map: the first item of an id wins, in collector order, then item order.
  void BuildMap();
  std::shared_ptr<const Item> Find(int id) const;
  size_t ItemCount() const { return map_.size(); }

 private:
  std::unordered_map<int, std::shared_ptr<const Item>> map_;
};

}  // namespace rb
