// What the sort puzzle calls in later layers: its result popup, the notice line and the
// rewarded video service. Each registers itself here when it is created and clears its slot
// when destroyed; until then the calls do nothing.
#pragma once

#include <functional>
#include <string>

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

// Not owned.
struct SortLinks {
  static inline ISortResultPopup* resultPopup = nullptr;
  static inline ISortNotice* notice = nullptr;
  static inline ISortRewardedVideo* rewardedVideo = nullptr;
};

}  // namespace rb
