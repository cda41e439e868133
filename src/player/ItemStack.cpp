// Catalogue look-ups of a held stack, resolved on first use and kept.
#include "player/ItemStack.h"

#include "player/ItemDatabase.h"

namespace rb {

const Item* ItemStack::Item() const {
  return ItemDatabase::Resolve(i, item_);
}

std::string ItemStack::Name() const {
  auto* item = Item();
  return item ? item->Name() : std::string();
}

std::string ItemStack::Description() const {
  auto* item = Item();
  return item ? item->Description() : std::string();
}

std::string ItemStack::Icon() const {
  auto* item = Item();
  return item ? item->Icon() : std::string();
}

}  // namespace rb
