// What the interface layer calls in layers above it: the click sound (the sound manager) and the
// rating popup (the progression features). Each fills its slot when it is created.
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

struct UiLinks {
  static inline Slot<IClickSound> clickSound{"UiLinks.clickSound"};
  static inline Slot<IRatePopup> ratePopup{"UiLinks.ratePopup"};
};

}  // namespace rb
