/*
 * Shows one pack and carries its purchase through. Init has to come before Show, since it stores
 * the pack that Show draws from and the callback that ButtonBuy runs at the end. ShowCommon fills
 * the parts shared by the variants, and each Show adds its own contents. A view is reused for
 * different packs, so every showing also has to undo what the previous pack left visible.
 */
#include "progression/ShopPackView.h"

#include <cmath>

#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "progression/ShopPurchase.h"
#include "ui/PopupHUD.h"

namespace rb {

void ShopPackView::BindFields(NodeBinder& b) {
  b.Optional("background", background)
      .Bind("icon", icon)
      .Optional("txtDescription", txtDescription)
      .Bind("txtPrice", txtPrice)
      .Optional("priceIcon", priceIcon)
      .Bind("txtDiscount", txtDiscount)
      .Bind("discountMarker", discountMarker)
      .Optional("claimTemplate", claimTemplate)
      .Bind("btnBuy", btnBuy);
}

void ShopPackViewLine::BindFields(NodeBinder& b) {
  ShopPackView::BindFields(b);
  b.Bind("txtAmount", txtAmount).Bind("txtMarker", txtMarker);
}

// The pack is copied, so the view does not depend on the shop data staying loaded or unchanged.
void ShopPackView::Init(const PackItem& value, std::function<void()> onBought) {
  pack = value;
  buyComplete = std::move(onBought);
  if (ButtonBase* buy = btnBuy.get()) {
    buy->AddListener(this, &ShopPackView::ButtonBuy, true);
    buy->gameObject()->name = PackItemName(pack.packItemID);  // "FRAME click Golden_Anim"
  }
}

void ShopPackView::ShowCommon() {
  if (Image* bg = background.get(); bg && !pack.backGround.empty()) bg->sprite = pack.backGround;
  if (Image* i = icon.get()) i->sprite = pack.icon;
  if (Text* t = txtDescription.get()) t->text = pack.description;
  if (Text* t = txtPrice.get()) t->text = ShopPurchase::PriceText(pack.price);
  if (Image* pi = priceIcon.get()) {
    const std::string sprite = ShopPurchase::PriceIcon(pack.price);
    pi->sprite = sprite;
    pi->gameObject()->SetActive(!sprite.empty());
  }
  // Rounds instead of cutting off, because a fraction times 100 can land just below the whole
  // number: 28.9999 shows as 29, not 28.
  const int percent = static_cast<int>(std::lround(pack.price.discount * 100));
  if (Text* t = txtDiscount.get()) {
    t->text = "-" + std::to_string(percent) + "%";
    t->gameObject()->SetActive(pack.price.discount > 0);
  }
  if (GameObject* marker = discountMarker.get()) marker->SetActive(pack.price.discount > 0);
}

void ShopPackView::Show() {
  ShowCommon();
  ClaimItemView* templ = claimTemplate.get();
  // A view without a contents row, such as the medium variant, is finished after the common part.
  if (!templ) return;
  templ->gameObject()->SetActive(false);
  GameObject* parent = templ->gameObject()->parent();
  // Entries are created only for claims beyond those already made. Going from a pack of 2 to one
  // of 4 reuses entries 0 and 1 and adds 2 and 3; going back hides 2 and 3 in the loop below.
  for (size_t i = 0; i < pack.lstItemClaim.size(); ++i) {
    if (i >= claimViews.size()) {
      GameObject* made = GameObject::Instantiate(templ->gameObject(), parent);
      claimViews.push_back(made->GetComponent<ClaimItemView>());
    }
    if (ClaimItemView* view = claimViews[i].get()) {
      view->gameObject()->SetActive(true);
      view->Show(pack.lstItemClaim[i]);
    }
  }
  for (size_t i = pack.lstItemClaim.size(); i < claimViews.size(); ++i)
    if (ClaimItemView* extra = claimViews[i].get()) extra->gameObject()->SetActive(false);
}

// ShowCommon has to run first because two of its results are replaced here: the icon becomes that
// of the claim, and discountMarker follows the description instead of the discount. If the pack
// holds no claim, the pack's own icon stays.
void ShopPackViewLine::Show() {
  ShowCommon();
  if (!pack.lstItemClaim.empty()) {
    const ItemClaim& last = pack.lstItemClaim.back();
    if (Image* i = icon.get()) i->sprite = last.Icon();
    if (Text* t = txtAmount.get()) t->text = std::to_string(last.amount);
  }
  if (Text* t = txtMarker.get()) t->text = pack.description;
  if (GameObject* marker = discountMarker.get()) marker->SetActive(!pack.description.empty());
}

void ShopPackView::ButtonBuy() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  // The claims are copied into the callback because a video may end long after the click, when
  // this view shows another pack or no longer exists. The player still gets what was bought.
  const std::vector<ItemClaim> claims = pack.lstItemClaim;
  Handle<ShopPackView> self = this;
  auto granted = [self, claims] {
    ResourceManager* r = ResourceManager::instance();
    if (!r) return;
    // The items are added and saved before anything is shown, so neither the popup nor the new
    // layout can come between the purchase and its save. Only the last step needs the view to be
    // alive.
    r->Inventory().Add(claims);
    ShopPurchase::Save();
    if (PopupHUD::HasInstance()) PopupHUD::Instance()->ShowRevivePopup(claims);
    if (ShopPackView* v = self.get(); v && v->buyComplete) v->buyComplete();
  };
  // A video price is paid by watching, so it goes around Price::Buy and grants from the video's
  // success callback.
  if (pack.price.type == PriceType::Rewards_Video) {
    ShopPurchase::PlayVideo(granted, "shop" + PackItemName(pack.packItemID));
    return;
  }
  const Price price = pack.price;
  // On failure only an item price leads to a notice, since only there can the player be short of
  // something to name.
  pack.price.Buy(resources->Inventory(), granted, [price] {
    if (price.type == PriceType::Item) ShopPurchase::Notice(ShopPurchase::ShortOf(price));
  });
}

}  // namespace rb
