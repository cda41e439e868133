/*
 * Passes requests of the level flow on to the ad service, the notice line or whoever fills the
 * screens slot.
 */
#include "hud/HudLinks.h"

#include "ads/AdsLogicManager.h"
#include "platform/Debug.h"
#include "ui/NotificationText.h"

namespace rb {

void HudLinks::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed,
                               const std::string& placement) {
  AdsLogicManager::Instance()->ShowRewardVideo(std::move(onSuccess), std::move(onFailed),
                                               placement);
}

void HudLinks::ShowInfo(const std::string& text) {
  // With no notice line in place the text is dropped silently.
  if (NotificationText* line = NotificationText::Instance()) line->Show(text, NoticeType::Info);
}

void HudLinks::ShowShop(std::function<void()> onClose) {
  // Returning here keeps the fallback below from running onClose as well, after it was moved into
  // the call.
  if (IPlayScreens* open = screens.get()) return open->ShowShop(std::move(onClose));
  Debug::Log("[Hud] the shop is not in this build yet");
  if (onClose) onClose();
}

void HudLinks::ShowBallFrame(std::function<void()> onClose) {
  if (IPlayScreens* open = screens.get()) return open->ShowBallFrame(std::move(onClose));
  Debug::Log("[Hud] the ball screen is not in this build yet");
  if (onClose) onClose();
}

}  // namespace rb
