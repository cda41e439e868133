/*
 * Shows the coin and star amounts and keeps them current. Init subscribes to InventoryChanged, and
 * each event passes through UpdateUI, which calls Show to read both amounts again from the
 * inventory. Init does not fill the texts itself, so Show has to be called for the first values.
 */
#include "ui/TopPage.h"

#include <string>

#include "core/EventDispatcher.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "ui/BarNav.h"
#include "ui/HomeHUD.h"

namespace rb {

void TopPage::BindFields(NodeBinder& b) {
  b.Bind("btnSetting", btnSetting).Bind("txtCoin", txtCoin).Bind("txtStart", txtStart);
  b.Bind("btnPlus", btnPlus);
}

TopPage* TopPage::Init() {
  // Init may be called repeatedly; the flag keeps the listener from being added twice.
  if (!listening_) {
    EventDispatcher::Instance().AddListener<EventKey::InventoryChanged>(
        this, &TopPage::OnInventoryChanged);
    listening_ = true;
  }
  if (ButtonBase* plus = btnPlus.get()) plus->AddListener(this, &TopPage::PlusCoin, true);
  return this;
}

void TopPage::Show() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  Inventory& inventory = resources->Inventory();
  if (Text* t = txtCoin.get())
    t->text = std::to_string(inventory.GetItem(ConstantItemID::CoinId).Amount());
  if (Text* t = txtStart.get())
    t->text = std::to_string(inventory.GetItem(ConstantItemID::StarPoint).Amount());
}

void TopPage::UpdateUI(int itemId) {
  // Changes to other items leave the bar as it is.
  if (itemId == ConstantItemID::CoinId || itemId == ConstantItemID::StarPoint) Show();
}

void TopPage::OnInventoryChanged(EventKey::InventoryChanged changed) {
  UpdateUI(changed.id);
}

void TopPage::ShowSetting() {
  // Forwards to the button, so whatever listens to its click runs here too.
  if (ButtonBase* b = btnSetting.get()) b->Click();
}

void TopPage::PlusCoin() {
  if (HomeHUD::HasInstance()) HomeHUD::Instance()->SelectFrameBarByIndex(int(UIHomeType::Shop));
}

void TopPage::OnDestroy() {
  // The dispatcher may already be gone when the bar is destroyed, and Instance() is used only if
  // it still exists.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::InventoryChanged>(
        this, &TopPage::OnInventoryChanged);
  listening_ = false;
}

}  // namespace rb
