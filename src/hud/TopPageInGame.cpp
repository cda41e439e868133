/*
 * Keeps the coin bar current and runs the slide animation of a separate two-strip component. Init
 * ties the bar to its frame, subscribes it to inventory changes and wires whichever buttons were
 * bound. It does not fill in the amount, which appears with a Show call or the next coin change,
 * passed on by UpdateUI. The subscription captures the raw page pointer, so it has to end before
 * the page does, which is why both OnDestroy and the destructor reach StopListening.
 */
#include "hud/TopPageInGame.h"

#include "core/EventDispatcher.h"
#include "hud/HudLinks.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "player/ConstantItemID.h"
#include "powerups/PowerupData.h"
#include "ui/HUD.h"

namespace rb {
namespace {
constexpr int kInventoryTag = 1;
}  // namespace

void TopPageInGame::BindFields(NodeBinder& b) {
  b.Optional("btnClose", btnClose).Bind("txtCoin", txtCoin).Optional("btnPlus", btnPlus);
}

TopPageInGame* TopPageInGame::Init(Frame* owner) {
  frame = owner;
  // Init may run again with another owner: the frame is replaced, but the bus must not get a
  // second listener for this page.
  if (!listening_) {
    listening_ = true;
    EventDispatcher::Instance().AddListener<EventKey::InventoryChanged>(
        this, kInventoryTag,
        std::function<void(EventKey::InventoryChanged)>(
            [this](EventKey::InventoryChanged change) { UpdateUI(change); }));
  }
  // The click handler holds a handle instead of `this`, so a click that outlives the page or its
  // frame finds null and does nothing.
  Handle<TopPageInGame> self = this;
  if (ButtonBase* close = btnClose.get())
    close->AddListener(UiAction([self] {
                         TopPageInGame* page = self.get();
                         Frame* f = page ? page->frame.get() : nullptr;
                         if (!f) return;
                         // A frame the HUD counts as active is closed through the HUD; one shown
                         // outside it hides itself.
                         if (HUDBase* h = f->Hud(); h && h->ContainsActiveFrame(f))
                           h->Hide(f);
                         else
                           f->Hide();
                       }),
                       true);
  if (ButtonBase* plus = btnPlus.get())
    plus->AddListener(UiAction([] { HudLinks::ShowShop({}); }), true);
  return this;
}

void TopPageInGame::Show() {
  if (Text* t = txtCoin.get())
    t->text = std::to_string(PowerupData::Amount(ConstantItemID::CoinId));
}

void TopPageInGame::UpdateUI(const EventKey::InventoryChanged& change) {
  if (change.id == ConstantItemID::CoinId) Show();
}

void TopPageInGame::OnDestroy() {
  StopListening();
}

void TopPageInGame::StopListening() {
  // The dispatcher may already be gone at shutdown, and asking for Instance then is avoided.
  // Clearing the flag turns the destructor's call after OnDestroy into a no-op.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::InventoryChanged>(this, kInventoryTag);
  listening_ = false;
}

void FightNotify::Awake() {
  auto place = [](RectTransform* rect, float x) {
    if (rect) rect->anchoredPosition = {x, rect->anchoredPosition.y};
  };
  // The laid-out positions are saved before the strips move to their starting x; read afterwards,
  // they would be lost as targets for RunAnimation.
  if (RectTransform* r = _rect1.get()) _anchor1 = r->anchoredPosition;
  if (RectTransform* r = _rect2.get()) _anchor2 = r->anchoredPosition;
  place(_rect1.get(), 0);
  place(_rect2.get(), -15);
}

void FightNotify::RunAnimation() {
  RectTransform* a = _rect1.get();
  RectTransform* b = _rect2.get();
  if (!a || !b) return;
  // Activation comes before the strips are moved: an object never active until now wakes here, and
  // Awake must read the laid-out positions before x is set to 0.
  gameObject()->SetActive(true);
  // Ends what is left of an earlier run, so two sequences never pull the same strip.
  Tweens::Kill(a);
  Tweens::Kill(b);
  a->anchoredPosition = {0, a->anchoredPosition.y};
  b->anchoredPosition = {0, b->anchoredPosition.y};
  Handle<FightNotify> self = this;
  auto strip = [](RectTransform& r, float in, float shake, float out) {
    Tweens::Sequence()
        .Append(UiTweens::AnchorPosX(r, in, 0.3f))
        .Append(UiTweens::AnchorPosX(r, shake, 1).SetEase(Ease::Linear))
        .Append(UiTweens::AnchorPosX(r, out, 0.15f))
        .SetTarget(&r);
  };
  // With an anchor x of 100 the first strip slides from 0 to 97, drifts to 103, then leaves for
  // 800. The second mirrors it.
  strip(*a, _anchor1.x - 3, _anchor1.x + 3, 800);
  strip(*b, _anchor2.x + 3, _anchor2.x - 3, -800);
  // The delay is the length of a strip's sequence, 0.3 + 1 + 0.15 seconds; change them together.
  Tweens::DelayedCall(
      1.45f,
      [self] {
        if (FightNotify* notify = self.get()) notify->gameObject()->SetActive(false);
      },
      false)
      .SetTarget(gameObject());
}

}  // namespace rb
