// How a feature starts a first-time tutorial step: the step's look (the delay before the
// highlight, the pointer, the caption and its offset), its tutorial key and the control it
// points at. The tutorial overlay fills the slot; until it exists a step completes at once, so
// no feature ever waits for a tutorial that cannot be shown.
#pragma once

#include <functional>
#include <string>

#include "core/Slot.h"
#include "platform/GameObject.h"

namespace rb {

struct TutorialStepRequest {
  std::string key;           // the tutorial's key name, e.g. "ActivePowerupBomb"
  float canvasDelay = 0.1f;  // seconds before the target is highlighted
  bool pointerActive = true;
  float pointerScale = 1;
  float pointerDistance = 1;
  std::string description;  // the caption; empty: none
  float sizeEffect = 10;    // the pointer's particle ring
  float offsetX = 0;        // the caption's horizontal offset
  Handle<GameObject> target;
};

class ITutorialOverlay {
 public:
  virtual ~ITutorialOverlay() = default;
  // Runs the step; `onComplete` runs once when the player has done it.
  virtual void ShowTutorial(const TutorialStepRequest& step, std::function<void()> onComplete) = 0;
};

struct TutorialLinks {
  static inline Slot<ITutorialOverlay> overlay{"TutorialLinks.overlay"};

  // Shows the step on the overlay, or completes it at once while there is none.
  static void ShowTutorial(const TutorialStepRequest& step, std::function<void()> onComplete) {
    if (ITutorialOverlay* o = overlay.get()) return o->ShowTutorial(step, std::move(onComplete));
    if (onComplete) onComplete();
  }
};

}  // namespace rb
