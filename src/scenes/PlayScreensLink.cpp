/*
 * Opens the shop and the ball screen through PopupHUD for callers of HudLinks::screens. Awake puts
 * this component there only while the link is empty, so a holder that came first keeps it.
 */
#include "scenes/PlayScreensLink.h"

#include "platform/Debug.h"
#include "player/CurrencyInfo.h"
#include "progression/BallFrame.h"
#include "progression/ShopFrame.h"
#include "ui/PopupHUD.h"

namespace rb {

void PlayScreensLink::Awake() {
  if (!HudLinks::screens) HudLinks::screens.Fill(this, this);
}

void PlayScreensLink::ShowShop(std::function<void()> onClose) {
  ShopFrame* shop = PopupHUD::HasInstance() ? PopupHUD::Instance()->Show<ShopFrame>() : nullptr;
  // With no popup layer or no frame, onClose still runs, at once, so a caller that waits for the
  // screen to close can go on.
  if (!shop) {
    Debug::LogWarning("[Hud] the shop could not be opened");
    if (onClose) onClose();
    return;
  }
  shop->AddOnClose(std::move(onClose));
}

void PlayScreensLink::ShowBallFrame(std::function<void()> onClose) {
  BallFrame* balls = PopupHUD::HasInstance() ? PopupHUD::Instance()->Show<BallFrame>() : nullptr;
  if (!balls) {
    Debug::LogWarning("[Hud] the ball screen could not be opened");
    if (onClose) onClose();
    return;
  }
  // Its coin counter's plus opens the shop over it.
  if (CurrencyInfo* coins = balls->currencyInfo.get()) coins->shopTarget = [this] { ShowShop({}); };
  balls->AddOnClose(std::move(onClose));
}

}  // namespace rb
