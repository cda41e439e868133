/*
 * Puts a connection check in front of the ad manager and turns a refusal into a notice on screen.
 */
#include "ads/AdsLogicManager.h"

#include "platform/Services.h"
#include "ui/NotificationText.h"

namespace rb {

bool AdsLogicManager::CanShowRewardVideo() {
  // Checked first, so that offline no provider is asked and no load starts.
  if (Services::GetReachability().Current() == NetworkReachability::NotReachable) return false;
  AdsManager* manager = AdsManager::Instance();
  return manager && manager->HasRewardVideo();
}

void AdsLogicManager::ShowRewardVideo(std::function<void()> onSuccess,
                                      std::function<void()> onFailed,
                                      const std::string& placement) {
  if (!CanShowRewardVideo()) {
    if (NotificationText* notice = NotificationText::Instance())
      notice->Show(kNoAdsNotice, NoticeType::Info);
    return;
  }
  // The check above has just found a manager with a video, so the pointer is used untested.
  AdsManager::Instance()->ShowRewardVideo(std::move(onSuccess), std::move(onFailed), placement);
}

}  // namespace rb
