// A grant: an item id and an amount. Every reward is a list of these, handed to Inventory::Add
// and then shown. Only id and amount are saved; the catalogue entry is looked up when needed.
#pragma once

#include <memory>
#include <string>

namespace rb {

class Item;

class ItemClaim {
 public:
  int id = 0;
  int amount = 0;

  ItemClaim() = default;
  ItemClaim(int id_, int amount_) : id(id_), amount(amount_) {}

  int Id() const { return id; }
  void SetId(int value);
  int Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  bool IsEmpty() const { return id == 0 || amount <= 0; }

  // The catalogue entry, or null when the catalogue does not hold the id; the texts are then
  // empty.
  const rb::Item* Item() const;
  std::string Name() const;
  std::string Description() const;
  std::string Icon() const;

  bool operator==(const ItemClaim& o) const { return id == o.id && amount == o.amount; }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("id", self.id);
    v("amount", self.amount);
  }

 private:
  mutable std::shared_ptr<const rb::Item> item_;
};

}  // namespace rb
