// What the level flow opens in layers built beside it: the shop and the ball screen (the home
// screens) fill their slot when they are created; until then the level flow says so in one log
// line and carries on as if the screen had been closed at once. Rewarded videos come from the
// ad service.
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

struct HudLinks {
  static inline Slot<IPlayScreens> screens{"HudLinks.screens"};

  // A rewarded video for `placement`: exactly one of the two runs once it closed; when no video
  // can be shown, the notice "No ads available at this time" and neither runs.
  static void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed,
                              const std::string& placement);
  // The information notice of the level flow ("No ads available at this time").
  static void ShowInfo(const std::string& text);
  // The shop, or (until the shop exists) `onClose` at once.
  static void ShowShop(std::function<void()> onClose);
  static void ShowBallFrame(std::function<void()> onClose);
};

}  // namespace rb
