// The player's holdings: one slot per item id, kept in the order the slots were first made
// (the saved order). Every change is announced with EventKey::InventoryChanged.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Json.h"
#include "player/ItemClaim.h"
#include "player/ItemStack.h"

namespace rb {

class Inventory {
 public:
  // Ids held in unlimited quantity; set in the content, never saved.
  std::vector<int> infiniteItemIds;

  // Adds to the slot of `id` (made when absent) and announces it; ids outside the catalogue are
  // ignored. `amount` may be negative and is not floored: spenders check the holding first.
  void Add(int id, int amount);
  void Add(const std::vector<ItemStack>& items);
  void Add(const std::vector<ItemClaim>& claims);  // one event per claim
  // Lowers an existing slot by `n`, never below 0, and announces `n`; no slot, no change.
  void Remove(int id, int n);
  void Remove(const std::vector<ItemStack>& items);

  // A copy of the holding: the largest int for infinite ids, {id, 0} for ids never held.
  ItemStack GetItem(int id) const;
  // The live slot (changes through it are changes of the inventory), or null.
  ItemSlot* GetSlot(int id);
  const ItemSlot* GetSlot(int id) const;
  const std::vector<std::unique_ptr<ItemSlot>>& Slots() const { return slots_; }

  bool IsInfinite(int id) const;
  void AddInfiniteItem(int id);
  void RemoveInfiniteItem(int id);

  // Like Add for catalogue ids, without events (loading).
  void AddInitialize(const std::vector<ItemStack>& items);

  // The "inventory" document: {"i":[{"i":id,"a":amount},...]} in slot order.
  std::string SaveToJson() const;
  // Replaces the holdings with the document's; an empty or unreadable text (no saved
  // inventory) grants the starter items instead, with events.
  void LoadFromJson(const std::string& json);

  // The "NewInventory" asset: the infinite ids.
  void LoadAsset(const Json& json, const std::string& source);

 private:
  ItemSlot& SlotFor(int id);

  std::vector<std::unique_ptr<ItemSlot>> slots_;
  std::unordered_map<int, ItemSlot*> index_;
};

}  // namespace rb
