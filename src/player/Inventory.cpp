// Holdings, their events, the starter grant and the "inventory" document.
#include "player/Inventory.h"

#include <algorithm>
#include <limits>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/JsonFields.h"
#include "platform/Debug.h"
#include "player/ConstantItemID.h"
#include "player/ItemDatabase.h"

namespace rb {

namespace {

// The key "i" is part of the saved format; under another name, inventories already saved would
// lose their items on loading.
struct InventoryDocument {
  std::vector<ItemStack> i;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("i", self.i);
  }
};

// What the "NewInventory" asset sets.
struct InventoryContent {
  std::vector<int> infiniteItemIds;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("infiniteItemIds", self.infiniteItemIds);
  }
};

// The amount is that of the change as the caller gave it, not the new total, and carries no sign
// for a removal. A listener that needs the total reads it from the inventory.
void Announce(int id, int amount) {
  EventDispatcher::Instance().Dispatch(EventKey::InventoryChanged{id, amount});
}

}  // namespace

// slots_ owns the slots in the order they were first held, and index_ finds them by id. Each slot
// has its own allocation, so the raw pointers in index_ stay good when the vector grows.
ItemSlot& Inventory::SlotFor(int id) {
  auto it = index_.find(id);
  if (it != index_.end()) return *it->second;
  slots_.push_back(std::make_unique<ItemSlot>(id, 0));
  index_[id] = slots_.back().get();
  return *slots_.back();
}

void Inventory::Add(int id, int amount) {
  if (!ItemDatabase::Constains(id)) return;
  SlotFor(id).Stack(amount);
  Announce(id, amount);
}

void Inventory::Add(const std::vector<ItemStack>& items) {
  for (const auto& item : items) Add(item.i, item.a);
}

void Inventory::Add(const std::vector<ItemClaim>& claims) {
  for (const auto& claim : claims) Add(claim.id, claim.amount);
}

void Inventory::Remove(int id, int n) {
  // Unlike Add, this creates no slot: removing an item that was never held changes nothing and
  // sends no event.
  ItemSlot* slot = GetSlot(id);
  if (!slot) return;
  slot->Destack(n);
  Announce(id, n);
}

void Inventory::Remove(const std::vector<ItemStack>& items) {
  for (const auto& item : items) Remove(item.i, item.a);
}

ItemStack Inventory::GetItem(int id) const {
  // Checked before the slot, whose real count stays untouched underneath and is what SaveToJson
  // writes. Adding to the returned maximum would overflow an int.
  if (IsInfinite(id)) return ItemStack(id, std::numeric_limits<int>::max());
  if (const ItemSlot* slot = GetSlot(id)) return *slot;
  return ItemStack(id, 0);
}

ItemSlot* Inventory::GetSlot(int id) {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

const ItemSlot* Inventory::GetSlot(int id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

bool Inventory::IsInfinite(int id) const {
  return std::find(infiniteItemIds.begin(), infiniteItemIds.end(), id) != infiniteItemIds.end();
}

void Inventory::AddInfiniteItem(int id) {
  // Keeps this call from listing an id twice, because RemoveInfiniteItem erases a single entry.
  if (!IsInfinite(id)) infiniteItemIds.push_back(id);
}

void Inventory::RemoveInfiniteItem(int id) {
  auto it = std::find(infiniteItemIds.begin(), infiniteItemIds.end(), id);
  if (it != infiniteItemIds.end()) infiniteItemIds.erase(it);
}

// Fills slots without announcing, so loading a profile does not look like a series of gains. Ids
// missing from the catalogue are dropped.
void Inventory::AddInitialize(const std::vector<ItemStack>& items) {
  for (const auto& item : items)
    if (ItemDatabase::Constains(item.i)) SlotFor(item.i).Stack(item.a);
}

std::string Inventory::SaveToJson() const {
  InventoryDocument document;
  document.i.reserve(slots_.size());
  for (const auto& slot : slots_) document.i.emplace_back(slot->i, slot->a);
  return DumpJson(ToJson(document));
}

void Inventory::LoadFromJson(const std::string& json) {
  slots_.clear();
  index_.clear();
  if (!json.empty()) {
    if (auto parsed = ParseJson(json, "inventory"); parsed && parsed->is_object()) {
      InventoryDocument document;
      FromJson(*parsed, document, "inventory");
      AddInitialize(document.i);
      // Any JSON object counts as a saved inventory, even with an empty list, so a player who
      // holds nothing is not given the starter items again.
      return;
    }
  }
  // Goes through Add, so each starter item is announced, and the catalogue must be loaded by now
  // or the grant is dropped.
  for (int id : kStarterItemIds) Add(id, 1);
}

void Inventory::LoadAsset(const Json& json, const std::string& source) {
  InventoryContent content;
  if (!FromJson(json, content, source)) return;
  // Replaces the list instead of extending it, so ids added earlier with AddInfiniteItem are lost.
  infiniteItemIds = std::move(content.infiniteItemIds);
}

}  // namespace rb
