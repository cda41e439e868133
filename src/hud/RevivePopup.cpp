/*
 * Offers a revive and turns the player's answer into exactly one call to the games system: a loss
 * or a successful revive. Coins are settled at once, while a video answers later through
 * callbacks. The answered_ flag is cleared on each showing and set by the first outcome, so taps
 * or callbacks that come afterwards are ignored.
 */
#include "hud/RevivePopup.h"

#include "game/GamesSystem.h"
#include "hud/HudLinks.h"
#include "platform/Time.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "ui/HUD.h"

namespace rb {
namespace {

GamesSystem* System() {
  return GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
}

}  // namespace

void RevivePopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("onClose", onClose)
      .Bind("onReviveByCoin", onReviveByCoin)
      .Bind("onReviveByWatch", onReviveByWatch);
}

void RevivePopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonExplorer* b = onClose.get()) b->AddListener(this, &RevivePopup::OnClose, true);
  if (ButtonExplorer* b = onReviveByCoin.get())
    b->AddListener(this, &RevivePopup::OnReviveByCoin, true);
  if (ButtonExplorer* b = onReviveByWatch.get())
    b->AddListener(this, &RevivePopup::OnReviveByWatch, true);
}

void RevivePopup::OnShow(Callback onCompleted, bool instant) {
  answered_ = false;
  TweenFrame::OnShow(std::move(onCompleted), instant);
  UpdateUI();
}

// Restoring the time scale here covers each way the popup can be hidden, not just its own buttons.
void RevivePopup::OnHide(Callback onCompleted, bool instant) {
  Time::SetTimeScale(1);
  TweenFrame::OnHide(std::move(onCompleted), instant);
}

Frame* RevivePopup::OnBack() {
  OnClose();
  return this;
}

void RevivePopup::UpdateUI() {
  if (ButtonExplorer* b = onReviveByWatch.get()) b->SetState(true);
}

void RevivePopup::HideSelf() {
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) h->Hide(this);
}

void RevivePopup::OnClose() {
  OnReviveFail();
}

// Close, the back key, too few coins and a failed video all end here. The revive count is set to 1
// before Lose is called.
void RevivePopup::OnReviveFail() {
  if (answered_) return;
  answered_ = true;
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(1);
  if (GamesSystem* system = System()) system->Lose();
  HideSelf();
}

void RevivePopup::OnReviveByCoin() {
  if (answered_) return;
  ResourceManager* resources = ResourceManager::instance();
  // A missing resource manager counts as 0 coins and so takes the failure path, which is why
  // resources can be used unchecked below. With 99 coins the offer is lost; with 100 it succeeds.
  const int coins = resources ? resources->Inventory().GetItem(ConstantItemID::CoinId).a : 0;
  if (coins < kReviveCost) return OnReviveFail();
  resources->Inventory().Remove(ConstantItemID::CoinId, kReviveCost);
  OnReviveSuccess();
}

// Leaves answered_ unset while the video is pending. If the player closes the popup first, that
// answer stands and the late callback returns early.
void RevivePopup::OnReviveByWatch() {
  if (answered_) return;
  Handle<RevivePopup> self = this;
  HudLinks::ShowRewardVideo(
      [self] {
        if (RevivePopup* popup = self.get()) popup->OnReviveSuccess();
      },
      [self] {
        if (RevivePopup* popup = self.get()) popup->OnReviveFail();
      },
      kVideoPlacement);
}

void RevivePopup::OnReviveSuccess() {
  if (answered_) return;
  answered_ = true;
  if (GamesSystem* system = System()) system->OnReviveSuccess();
  HideSelf();
}

}  // namespace rb
