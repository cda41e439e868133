// The coin counter: the number of coins held, refreshed when coins or stars change. With
// lockClick set, its bonus marker stays hidden.
#pragma once

#include <functional>

#include "core/EventKey.h"
#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace rb {

class CurrencyInfo final : public Component {
  REBOUND_COMPONENT(CurrencyInfo)

 public:
  Handle<Text> coinText;
  Handle<GameObject> bonusMarker;
  bool lockClick = false;
  // Opens the shop screen; set by the screen that shows the counter, empty when there is none.
  std::function<void()> shopTarget;

  // The shop button.
  void OnShopButton();
  void UpdateUI();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnInventoryChanged(EventKey::InventoryChanged changed);
};

}  // namespace rb
