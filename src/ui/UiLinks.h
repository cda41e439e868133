// What the interface layer calls in layers above it: the click sound (the sound manager), the
// rating popup and the home screen's progression widgets (the progression features). Each
// fills its slot when it is created.
#pragma once

#include <string>

#include "core/Slot.h"

namespace rb {

class IClickSound {
 public:
  virtual ~IClickSound() = default;
  // `clip` empty: the standard click; otherwise that clip, overriding what plays.
  virtual void PlayClick(const std::string& clip) = 0;
};

class IRatePopup {
 public:
  virtual ~IRatePopup() = default;
  virtual void ShowRateUs() = 0;
};

class GameObject;

// What the home frame asks of the progression features: the royal pass widget and the daily
// gift and mission buttons with their badges, the rules that show them, and the start-of-visit
// actions (the queued milestones, the gift calendar, the member reward, the special offer).
class IHomeFeatures {
 public:
  virtual ~IHomeFeatures() = default;
  // Builds the widgets under `container` (a node of the home layout), once.
  virtual void AddHomeButtons(GameObject* container) = 0;
  // Shows each widget by its rule and refreshes the royal pass widget (the home's UpdateUI).
  virtual void UpdateHome() = 0;
  // The home frame was shown: the start-of-visit actions follow 0.1 s later in real time.
  virtual void ActionFrame() = 0;
};

struct UiLinks {
  static inline Slot<IClickSound> clickSound{"UiLinks.clickSound"};
  static inline Slot<IRatePopup> ratePopup{"UiLinks.ratePopup"};
  static inline Slot<IHomeFeatures> homeFeatures{"UiLinks.homeFeatures"};
};

}  // namespace rb
