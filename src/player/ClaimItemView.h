// Shows one grant: the item's icon and "x<amount>". Used by the royal pass, the daily screens
// and the shop packs; the screen that owns it lays out the icon and the label.
#pragma once

#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ItemClaim.h"

namespace rb {

class ClaimItemView final : public Component {
  REBOUND_COMPONENT(ClaimItemView)

 public:
  Handle<Image> icon;
  Handle<Text> amountText;

  // Keeps the claim without showing it.
  void Init(const ItemClaim& claim) { claim_ = claim; }
  void Show(const ItemClaim& claim);
  void Show();
  const ItemClaim& Claim() const { return claim_; }

 private:
  ItemClaim claim_;
};

}  // namespace rb
