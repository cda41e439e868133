// Merging and opening grant lists.
#include "player/ItemExtension.h"

namespace rb {

// Reshapes grant lists: Stack merges repeated ids into a static buffer, while the list forms of
// Open join what the single-entry forms return, so a change to how an entry expands belongs in
// those.
const std::vector<ItemClaim>& ItemExtension::Stack(const std::vector<ItemClaim>& claims) {
  static std::vector<ItemClaim> cache = [] {
    std::vector<ItemClaim> v;
    v.reserve(16);
    return v;
  }();
  // Stacking the previous result again must not clear the input while reading it.
  std::vector<ItemClaim> copy;
  const std::vector<ItemClaim>* input = &claims;
  // Compared by address, as the result is handed out by reference. The copy is declared outside
  // this block so that `input` stays valid through the loop.
  if (input == &cache) {
    copy = claims;
    input = &copy;
  }
  cache.clear();
  // Claims of (5, 2), (7, 1), (5, 3) come out as (5, 5), (7, 1).
  for (const auto& claim : *input) {
    bool merged = false;
    for (auto& held : cache) {
      if (held.id == claim.id) {
        held.amount += claim.amount;
        merged = true;
        break;
      }
    }
    if (!merged) cache.emplace_back(claim.id, claim.amount);
  }
  return cache;
}

std::vector<ItemClaim> ItemExtension::Open(const ItemClaim& claim) {
  return {claim};
}

std::vector<ItemClaim> ItemExtension::Open(const std::vector<ItemClaim>& claims) {
  std::vector<ItemClaim> out;
  out.reserve(claims.size());
  for (const auto& claim : claims) {
    auto opened = Open(claim);
    out.insert(out.end(), opened.begin(), opened.end());
  }
  return out;
}

std::vector<std::shared_ptr<const Item>> ItemExtension::Open(
    const std::shared_ptr<const Item>& item) {
  return {item};
}

std::vector<std::shared_ptr<const Item>> ItemExtension::Open(
    const std::vector<std::shared_ptr<const Item>>& items) {
  std::vector<std::shared_ptr<const Item>> out;
  out.reserve(items.size());
  for (const auto& item : items) {
    auto opened = Open(item);
    out.insert(out.end(), opened.begin(), opened.end());
  }
  return out;
}

}  // namespace rb
