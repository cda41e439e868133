// Fades and gates a whole UI subtree: alpha multiplies down the hierarchy, and a group that is
// not interactable or does not block raycasts lets no pointer event reach its elements.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace rb {

class CanvasGroup final : public Component {
  REBOUND_COMPONENT(CanvasGroup)

 public:
  float alpha = 1;
  bool interactable = true;    // false: the elements take no pointer events (they still block)
  bool blocksRaycasts = true;  // false: the pointer passes through the elements
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The state below `object`'s own groups applied to `parent` (the state of its parent).
  static State ApplyObject(const GameObject* object, State parent);
  // The same for the enabled groups of one object.
  static State ApplyGroups(const std::vector<CanvasGroup*>& groups, State parent);
  // The combined state of every enabled group on `object` and its ancestors.
  static State Resolve(const GameObject* object);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rb
