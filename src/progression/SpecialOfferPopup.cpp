// The special offer screen.
#include "progression/SpecialOfferPopup.h"

#include <cmath>

#include "core/Format.h"
#include "platform/Services.h"
#include "player/DataTurnPlayGame.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/Countdown.h"
#include "progression/DailyRewards.h"
#include "ui/HUD.h"
#include "ui/PopupHUD.h"

namespace rb {

void SpecialOfferPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnHide", btnHide)
      .Bind("priceText", priceText)
      .Optional("discountText", discountText)
      .Bind("countdownText", countdownText)
      .Bind("btnBuy", btnBuy);
  // One name for each slot of claimItems; the loop indexes both together, so enlarging the array
  // needs more names here. The slots are optional, so a layout may have fewer.
  static const char* const kClaims[] = {"claim0", "claim1", "claim2", "claim3", "claim4", "claim5"};
  for (size_t i = 0; i < claimItems.size(); ++i) b.Optional(kClaims[i], claimItems[i]);
}

void SpecialOfferPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  // Looked up once and then kept as a pointer to a pack this popup does not own. It may be null,
  // and OnShow and Buy allow for that.
  specialPack = SpecialOffer::FindPack(SpecialOffer::Data(), packID);
  // The end of the offer is derived from the profile's first time, not from the moment the popup
  // opens, so reopening it does not extend the countdown.
  if (ResourceManager* resources = ResourceManager::instance()) {
    firstDate = Ticks::DateOf(resources->PlayerInfo().firstTime);
    dateDate = SpecialOffer::DateDate(resources->PlayerInfo().firstTime);
  }
  if (ButtonBase* b = btnBuy.get()) b->AddListener(this, &SpecialOfferPopup::Buy, true);
}

void SpecialOfferPopup::OnShow(Callback onCompleted, bool instant) {
  if (ResourceManager* resources = ResourceManager::instance())
    resources->DataTurnPlayGame().ShowSpecialOffer = true;
  for (size_t i = 0; i < claimItems.size(); ++i) {
    ClaimItemView* view = claimItems[i].get();
    if (!view) continue;
    // A pack of 4 claims fills slots 0 to 3 and hides 4 and 5. Claims past the last slot are not
    // drawn, though Buy hands over the whole pack.
    const bool shown = specialPack && i < specialPack->lstItemClaim.size();
    view->gameObject()->SetActive(shown);
    if (shown) view->Show(specialPack->lstItemClaim[i]);
  }
  if (Text* t = priceText.get()) t->text = specialPack ? specialPack->price.PriceLocalize() : "";
  if (Text* t = discountText.get()) {
    const float discount = specialPack ? specialPack->price.discount : 0;
    t->gameObject()->SetActive(discount > 0);
    // Rounded for the same reason as in the shop: a product just under a whole number must not
    // lose a percent.
    t->text = Format("-{0}%", static_cast<int>(std::lround(discount * 100)));
  }
  // Sets the countdown before the popup appears, so that no placeholder or old time is seen until
  // the first regular update.
  Update();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

// The remaining time is computed afresh from the clock on each call, so skipped or slow frames
// cause no drift.
void SpecialOfferPopup::Update() {
  if (Text* t = countdownText.get())
    t->text = Countdown::Text(dateDate - Services::GetClock().NowTicks());
}

void SpecialOfferPopup::Buy() {
  ResourceManager* resources = ResourceManager::instance();
  if (!specialPack || !resources) return;
  // The result is empty when the purchase did not go through; otherwise it holds the claims that
  // the reward popup lists.
  auto granted = SpecialOffer::Buy(resources->PlayerInfo(), resources->Inventory(), *specialPack);
  if (!granted) return;  // not enough coins: nothing visible happens
  if (PopupHUD* hud = PopupHUD::Instance()) hud->ShowRevivePopup(*granted);
  HideOffer();
}

// Goes through the HUD while that counts this frame as active; otherwise hides the frame directly,
// and only if it is showing, so a repeated call does nothing.
void SpecialOfferPopup::HideOffer() {
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) {
    h->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

}  // namespace rb
