// Price texts and paying a price from the inventory.
#include "player/Price.h"

#include "player/Inventory.h"
#include "player/ResourceManager.h"

namespace rb {

std::string Price::PriceLocalize() const {
  switch (type) {
    case rb::PriceType::Item:
      return "<sprite=\"coin\" name=\"coin\">" + std::to_string(amount);
    case rb::PriceType::Rewards_Video:
      return "WATCH ADS";
    case rb::PriceType::Event:
      return "EVENT";
    case rb::PriceType::Level:
      return "Level:" + std::to_string(amount);
  }
  // Reached only by a type value outside the four enumerators, such as 1, which the enum skips.
  return "Fail";
}

void Price::Buy(const std::function<void()>& onComplete,
                const std::function<void()>& onFail) const {
  Buy(ResourceManager::Instance()->Inventory(), onComplete, onFail);
}

void Price::Buy(Inventory& inventory, const std::function<void()>& onComplete,
                const std::function<void()>& onFail) const {
  switch (type) {
    case rb::PriceType::Item:
      // A holding equal to the price is enough: with a price of 50, holding 50 pays and holding 49
      // fails before anything is taken.
      if (inventory.GetItem(idItem).Amount() < amount) {
        if (onFail) onFail();
        return;
      }
      // The charge comes before onComplete, so whatever the callback grants or saves follows the
      // payment.
      inventory.Add(idItem, -amount);
      if (onComplete) onComplete();
      return;
    case rb::PriceType::Rewards_Video:
      // Neither callback runs here, so a caller must not wait for one.
      return;
    default:
      if (onFail) onFail();
      return;
  }
}

}  // namespace rb
