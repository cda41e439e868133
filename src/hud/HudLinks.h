// What the level flow opens in layers built beside it: the shop and the ball screen (the home
// screens), and rewarded videos. Each fills its slot when it is created; until then the level
// flow says so in one line and carries on as if the screen had been closed at once.
#pragma once

#include <functional>
#include <string>

#include "core/Slot.h"

namespace rb {

class IPlayScreens {
 public:
  virtual ~IPlayScreens() = default;
  // Opens the shop on the popup layer; `onClose` runs once when it closes.
  virtual void ShowShop(std::function<void()> onClose) = 0;
  // Opens the ball screen on the popup layer; `onClose` runs once when it closes.
  virtual void ShowBallFrame(std::function<void()> onClose) = 0;
};

class IRewardVideo {
 public:
  virtual ~IRewardVideo() = default;
  // The device is online and a video is ready.
  virtual bool CanShowRewardVideo() = 0;
  // Plays a video when one can be shown: exactly one of the two runs once it closed. Otherwise
  // the player is told "No ads available at this time" and neither runs.
  virtual void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed,
                               const std::string& placement) = 0;
};

struct HudLinks {
  static constexpr const char* kNoAdsNotice = "No ads available at this time";

  static inline Slot<IPlayScreens> screens{"HudLinks.screens"};
  static inline Slot<IRewardVideo> rewardVideo{"HudLinks.rewardVideo"};

  // A rewarded video for `placement`, or the no-ads notice when none can be shown.
  static void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed,
                              const std::string& placement);
  // The information notice of the level flow ("No ads available at this time").
  static void ShowInfo(const std::string& text);
  // The shop, or (until the shop exists) `onClose` at once.
  static void ShowShop(std::function<void()> onClose);
  static void ShowBallFrame(std::function<void()> onClose);
};

}  // namespace rb
