// What the sort puzzle calls in the screens above it: its result popup, the notice line and the
// rewarded video service. The sort HUD fills each slot when it wakes; a slot empties when its
// registrant is destroyed, and until then the calls do nothing.
#pragma once

#include <functional>
#include <string>

#include "core/Slot.h"

namespace rb {

class ISortResultPopup {
 public:
  virtual ~ISortResultPopup() = default;
  // A level was won; the controller has already moved its level on by one.
  virtual void ShowSortResult() = 0;
};

class ISortNotice {
 public:
  virtual ~ISortNotice() = default;
  // A one-line notice of the information kind ("level coming soon!").
  virtual void ShowInfo(const std::string& text) = 0;
};

class ISortRewardedVideo {
 public:
  virtual ~ISortRewardedVideo() = default;
  // Shows a rewarded video; `onSuccess` runs once the player earned the reward, and nothing
  // runs when no video is shown or it is not watched to the end.
  virtual void ShowRewardVideo(std::function<void()> onSuccess) = 0;
};

struct SortLinks {
  static inline Slot<ISortResultPopup> resultPopup{"SortLinks.resultPopup"};
  static inline Slot<ISortNotice> notice{"SortLinks.notice"};
  static inline Slot<ISortRewardedVideo> rewardedVideo{"SortLinks.rewardedVideo"};
};

}  // namespace rb
