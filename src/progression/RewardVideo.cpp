// Rewarded videos for the progression's screens, through the game's video service.
#include "progression/RewardVideo.h"

#include "ads/AdsLogicManager.h"

namespace rb {

void ShowRewardVideo(std::function<void()> onSuccess, const std::string& placement) {
  if (AdsLogicManager* ads = AdsLogicManager::Instance())
    ads->ShowRewardVideo(std::move(onSuccess), {}, placement);
}

}  // namespace rb
