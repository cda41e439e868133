// One pack of the shop: its picture, description, price (with the reduction it shows) and
// contents, and the button that buys it. The line variant is for single-item packs (the item's
// icon and amount instead of the contents row, and a ribbon holding the description); the
// medium variant has no contents row.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ClaimItemView.h"
#include "progression/ShopData.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

class ShopPackView : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ShopPackView)

 public:
  Handle<Image> background;
  Handle<Image> icon;
  Handle<Text> txtDescription;
  Handle<Text> txtPrice;
  Handle<Image> priceIcon;  // the coin, gem or video beside the price
  Handle<Text> txtDiscount;
  Handle<GameObject> discountMarker;
  Handle<ClaimItemView> claimTemplate;  // the contents row's entry; none in the variants
  std::vector<Handle<ClaimItemView>> claimViews;
  Handle<ButtonBase> btnBuy;
  PackItem pack;
  std::function<void()> buyComplete;

  void Init(const PackItem& value, std::function<void()> onBought);
  virtual void Show();
  void ButtonBuy();

  void BindFields(NodeBinder& b) override;

 protected:
  void ShowCommon();
};

class ShopPackViewLine : public ShopPackView {
  REBOUND_COMPONENT(ShopPackViewLine)

 public:
  Handle<Text> txtAmount;
  Handle<Text> txtMarker;  // the description, on the ribbon

  void Show() override;
  void BindFields(NodeBinder& b) override;
};

class ShopPackViewMedium : public ShopPackView {
  REBOUND_COMPONENT(ShopPackViewMedium)
};

}  // namespace rb
