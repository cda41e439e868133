// The home screen's top bar: coins and stars held, the settings button and the plus that opens
// the shop tab. It follows the inventory.
#pragma once

#include "core/EventKey.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

class TopPage : public Component, public IBindsNodes {
  REBOUND_COMPONENT(TopPage)

 public:
  // The settings action is the SettingsButton beside btnSetting (the sound layer's).
  Handle<ButtonBase> btnSetting;
  Handle<Text> txtCoin;
  Handle<Text> txtStart;  // the stars
  Handle<ButtonBase> btnPlus;

  TopPage* Init();
  void Show();
  void UpdateUI(int itemId);
  void ShowSetting();
  void PlusCoin();

  void BindFields(NodeBinder& b) override;

 protected:
  void OnDestroy() override;

 private:
  void OnInventoryChanged(EventKey::InventoryChanged changed);
  bool listening_ = false;
};

}  // namespace rb
