// Clips what lies under an element to the element's rectangle (its screen-aligned box when the
// element is turned): children outside it are neither drawn nor hit by the pointer. Masks nest;
// their boxes intersect. The element's own graphic shows unless showMaskGraphic is cleared.
#pragma once

#include "platform/Component.h"

namespace rb {

class Mask final : public Component {
  REBOUND_COMPONENT(Mask)

 public:
  bool showMaskGraphic = true;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rb
