/*
 * Binds one click action to the ButtonBase and the RippleButton on the same object, whichever are
 * there, and passes the click to the subclass's Act. A click without a frame, or whose frame has
 * no HUD, does nothing.
 */
#include "ui/ButtonBack.h"

#include "ui/RippleButton.h"

namespace rb {

void ButtonFrameAction::Start() {
  if (frame.IsUnset() || !frame)
    if (GameObject* parent = gameObject()->parent()) frame = parent->GetComponentInParent<Frame>();
  UiAction action = UiAction::Tagged(this, "frame action", [this] { Clicked(); });
  if (auto* b = GetComponent<ButtonBase>()) b->onClick.AddListener(action);
  if (auto* r = GetComponent<RippleButton>()) r->onClick.AddListener(action);
}

void ButtonFrameAction::OnDestroy() {
  // The action was tagged with this component, so other listeners of the button stay.
  if (auto* b = GetComponent<ButtonBase>()) b->onClick.RemoveListenersOf(this);
  if (auto* r = GetComponent<RippleButton>()) r->onClick.RemoveListenersOf(this);
}

void ButtonFrameAction::Clicked() {
  Frame* owner = frame.get();
  if (!owner) return;
  if (HUDBase* hud = owner->Hud()) Act(*hud, *owner);
}

}  // namespace rb
