// The three pointer questions the gun asks each frame. A press or a release counts only with
// exactly one finger down and away from every UI element, so a second finger never aims.
#pragma once

#include "platform/Math.h"

namespace rb {

class InputUtils {
 public:
  // Exactly one touch, just begun, not over any UI element.
  static bool PointerDown();
  // The primary pointer is held and is not over any UI element.
  static bool PointerHoldOverNothing();
  // Exactly one touch, just ended, not over any UI element.
  static bool PointerUp();
  // The primary pointer in screen pixels (origin bottom-left).
  static Vector3 PointerScreenPosition();
  // The pointer is over a UI element that takes pointer input.
  static bool PointerOverUI();
};

}  // namespace rb
