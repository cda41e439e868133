// The special offer of the profile's first days: a pack, its price, the time left and a buy
// button.
#pragma once

#include <array>

#include "platform/ui/Text.h"
#include "player/ClaimItemView.h"
#include "progression/ShopData.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

class SpecialOfferPopup : public TweenFrame {
  REBOUND_COMPONENT(SpecialOfferPopup)

 public:
  Handle<ButtonBase> btnHide;  // closes the popup by its own action
  std::array<Handle<ClaimItemView>, 6> claimItems;
  Handle<Text> priceText;
  Handle<Text> discountText;
  Handle<Text> countdownText;
  Handle<ButtonBase> btnBuy;
  rb::PackItemID packID = rb::PackItemID::Special01;

  const PackItem* specialPack = nullptr;
  int64_t firstDate = 0;  // local date of the profile's first day
  int64_t dateDate = 0;   // the end of the offer: firstDate plus two days

  void Buy();
  void HideOffer();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 protected:
  void Update() override;
};

}  // namespace rb
