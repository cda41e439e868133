/*
 * Folds the canvas groups along a chain of parents into one state, starting at the topmost
 * ancestor and applying each object's groups to its parent's result.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/Math.h"
#include "platform/render/DrawIndex.h"

namespace rb {

void CanvasGroup::Awake() {
  DrawIndex::Add(this);
}
void CanvasGroup::OnDestroy() {
  DrawIndex::Remove(this);
}

CanvasGroup::State CanvasGroup::ApplyObject(const GameObject* object, State parent) {
  if (!object) return parent;
  return ApplyGroups(object->GetComponents<CanvasGroup>(), parent);
}

CanvasGroup::State CanvasGroup::ApplyGroups(const std::vector<CanvasGroup*>& groups, State parent) {
  State s = parent;
  // Resetting in a pass of its own keeps the order of the groups from mattering: the others on the
  // object still count.
  for (CanvasGroup* g : groups)
    if (g->IsEnabled() && g->ignoreParentGroups) s = State{};
  for (CanvasGroup* g : groups) {
    if (!g->IsEnabled()) continue;
    // Half-faded groups at two levels give 0.5 * 0.5 = 0.25.
    s.alpha *= Mathf::Clamp01(g->alpha);
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  return s;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject* object) {
  if (!object) return {};
  return ApplyObject(object, object->parent() ? Resolve(object->parent()) : State{});
}

}  // namespace rb
