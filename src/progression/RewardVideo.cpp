// Rewarded videos for the progression's screens.
#include "progression/RewardVideo.h"

#include "platform/Debug.h"

namespace rb {

void ShowRewardVideo(std::function<void()> onSuccess) {
  (void)onSuccess;
  Debug::LogWarning("[Progression] no rewarded video service in this build");
}

}  // namespace rb
