// The shop screen: the configured packs in three sections (the golden aim on its own, packs of
// several items, single-item packs), the coin and gem counters, and the reward popup after each
// purchase. Nothing is sold for money: prices are coins, gems or a rewarded video. It is a tab of
// the home screen, and a popup (with a close button) when play opens it.
#pragma once

#include <functional>
#include <vector>

#include "player/CurrencyInfo.h"
#include "progression/ShopData.h"
#include "progression/ShopPackView.h"
#include "ui/TweenFrame.h"

namespace rb {

class ShopFrame : public TweenFrame {
  REBOUND_COMPONENT(ShopFrame)

 public:
  Handle<GameObject> sectionMedium;
  Handle<GameObject> sectionLarge;
  Handle<GameObject> sectionLine;
  Handle<ShopPackViewMedium> templateMedium;
  Handle<ShopPackView> templateLarge;
  Handle<ShopPackViewLine> templateLine;
  std::vector<Handle<ShopPackView>> viewsMedium, viewsLarge, viewsLine;
  Handle<CurrencyInfo> currencyInfo;
  Handle<Text> txtGem;
  Handle<ButtonBase> btnClose;         // shown when the screen is a popup
  Handle<GameObject> popupBackground;  // the backdrop of the popup
  ShopData* shopData = nullptr;        // the asset "Shop" when unset

  // Lays the packs out again (on every showing and after every purchase).
  void GenderShop();
  void AddOnClose(std::function<void()> onClose);
  void Close();
  // The pack views in view now, in section order (medium, large, line).
  std::vector<ShopPackView*> ShownViews() const;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  void OnHide(Callback onCompleted, bool instant) override;
  Frame* OnBack() override;

 protected:
  void OnDestroy() override;

 private:
  void OnInventoryChanged(EventKey::InventoryChanged changed);
  void ShowGems();
  std::vector<std::function<void()>> onClose_;
  bool listening_ = false;
};

}  // namespace rb
