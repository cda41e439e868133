// What the ball shop reaches in the rewarded-video layer: a video that pays for a trial, a pack or
// a skin. The video service fills the slot when it is created; while it is empty every
// video-priced offer stays hidden.
#pragma once

#include <functional>

#include "core/Slot.h"

namespace rb {

class IRewardVideo {
 public:
  virtual ~IRewardVideo() = default;
  // `onSuccess` runs once the player has earned the reward, `onFailed` when the video was not
  // watched to the end; when no video can be shown the player is told so and neither runs.
  virtual void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed) = 0;
};

struct ShopLinks {
  static inline Slot<IRewardVideo> rewardedVideo{"ShopLinks.rewardedVideo"};

  static bool HasVideo() { return rewardedVideo.IsFilled(); }
};

}  // namespace rb
