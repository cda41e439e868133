// List operations on grants: merging equal ids for display, and the expansion point for
// bundles (no item of this game expands, so Open hands each entry back as it is).
#pragma once

#include <memory>
#include <vector>

#include "player/Item.h"
#include "player/ItemClaim.h"

namespace rb {

class ItemExtension {
 public:
  // One claim per distinct id with the summed amount, in order of first occurrence. The result
  // lives in one shared buffer that the next call clears: use or copy it before calling again.
  static const std::vector<ItemClaim>& Stack(const std::vector<ItemClaim>& claims);

  static std::vector<ItemClaim> Open(const ItemClaim& claim);
  static std::vector<ItemClaim> Open(const std::vector<ItemClaim>& claims);
  static std::vector<std::shared_ptr<const Item>> Open(const std::shared_ptr<const Item>& item);
  static std::vector<std::shared_ptr<const Item>> Open(
      const std::vector<std::shared_ptr<const Item>>& items);
};

}  // namespace rb
