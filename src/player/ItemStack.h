// Held quantities: ItemStack is an id with an amount (saved as {"i","a"}); ItemSlot is the
// stack the Inventory keeps per item id.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "player/Item.h"

namespace rb {

// The read side of a held quantity.
class IItemInstance : public IItem {
 public:
  virtual const rb::Item* Item() const = 0;  // null when the catalogue lacks the id
  virtual int Amount() const = 0;
  virtual bool IsEmpty() const = 0;
};

class ItemStack : public IItemInstance {
 public:
  int i = 0;  // item id
  int a = 0;  // amount

  ItemStack() = default;
  ItemStack(int id, int amount) : i(id), a(amount) {}

  int Id() const override { return i; }
  int Amount() const override { return a; }
  void SetAmount(int amount) { a = amount; }
  bool IsEmpty() const override { return i == 0 || a <= 0; }

  const rb::Item* Item() const override;
  std::string Name() const override;
  std::string Description() const override;
  std::string Icon() const override;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("i", self.i);
    v("a", self.a);
  }

 private:
  mutable std::shared_ptr<const rb::Item> item_;
};

class ItemSlot final : public ItemStack {
 public:
  using ItemStack::ItemStack;
  // Amounts saturate at the int range instead of wrapping.
  void Stack(int n) { a = Saturate(int64_t{a} + n); }
  void Destack(int n) { a = std::max(0, Saturate(int64_t{a} - n)); }

 private:
  static int Saturate(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
};

}  // namespace rb
