// What an item or a pack costs: paid with items (normally coins), a video, an event, or a level.
#pragma once

#include <functional>
#include <string>

namespace rb {

class Inventory;

enum class PriceType { Item = 0, Rewards_Video = 2, Event = 3, Level = 4 };

struct Price {
  rb::PriceType type = rb::PriceType::Item;
  int idItem = 1;      // the item paid with, for PriceType::Item
  int amount = 1;      // quantity to pay, or the level number for PriceType::Level
  float discount = 0;  // 0..1, only shown

  rb::PriceType PriceType() const { return type; }
  int Amount() const { return amount; }
  float Discount() const { return discount; }
  std::string PriceLocalize() const;

  // Item prices: runs onFail when the holding is short, else charges and runs onComplete.
  // Video prices do nothing; event and level prices cannot be bought and run onFail.
  void Buy(const std::function<void()>& onComplete, const std::function<void()>& onFail) const;
  void Buy(Inventory& inventory, const std::function<void()>& onComplete,
           const std::function<void()>& onFail) const;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("type", self.type);
    v("idItem", self.idItem);
    v("amount", self.amount);
    v("discount", self.discount);
  }
};

}  // namespace rb
