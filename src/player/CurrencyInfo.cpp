// Keeping the coin counter in step with the inventory.
#include "player/CurrencyInfo.h"

#include <string>

#include "core/EventDispatcher.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"

namespace rb {

void CurrencyInfo::OnEnable() {
  EventDispatcher::Instance().AddListener<EventKey::InventoryChanged>(
      this, &CurrencyInfo::OnInventoryChanged);
  // No events arrive while the component is disabled, so the label may be out of date by now and
  // is read afresh.
  UpdateUI();
}

void CurrencyInfo::OnDisable() {
  EventDispatcher::Instance().RemoveListener<EventKey::InventoryChanged>(
      this, &CurrencyInfo::OnInventoryChanged);
}

void CurrencyInfo::OnInventoryChanged(EventKey::InventoryChanged changed) {
  // The event's amount is not used, since it tells the size of one change; UpdateUI reads the
  // total from the inventory.
  if (changed.id == ConstantItemID::CoinId || changed.id == ConstantItemID::StarPoint) UpdateUI();
}

void CurrencyInfo::UpdateUI() {
  // Done before the manager is looked up, so the marker is hidden even when there is no
  // ResourceManager yet.
  if (lockClick)
    if (GameObject* marker = bonusMarker.get()) marker->SetActive(false);
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  if (Text* label = coinText.get())
    label->text = std::to_string(resources->Inventory().GetItem(ConstantItemID::CoinId).Amount());
}

void CurrencyInfo::OnShopButton() {
  if (shopTarget) shopTarget();
}

}  // namespace rb
