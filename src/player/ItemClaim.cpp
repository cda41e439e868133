// Catalogue look-ups of a grant, resolved on first use and kept.
#include "player/ItemClaim.h"

#include "player/ItemDatabase.h"

namespace rb {

void ItemClaim::SetId(int value) {
  id = value;
  item_.reset();
}

const Item* ItemClaim::Item() const {
  return ItemDatabase::Resolve(id, item_);
}

std::string ItemClaim::Name() const {
  auto* item = Item();
  return item ? item->Name() : std::string();
}

std::string ItemClaim::Description() const {
  auto* item = Item();
  return item ? item->Description() : std::string();
}

std::string ItemClaim::Icon() const {
  auto* item = Item();
  return item ? item->Icon() : std::string();
}

}  // namespace rb
