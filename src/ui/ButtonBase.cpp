#include "ui/ButtonBase.h"

#include "platform/Time.h"
#include "platform/World.h"

namespace rb {

void ButtonBase::AddListener(UiAction action, bool resetAll) {
  if (resetAll) onClick.RemoveAllListeners();
  onClick.AddListener(std::move(action));
}

void ButtonBase::SetState(bool enable) {
  interactable = enable;
}

void ButtonBase::OnEnable() {
  invoked = false;
}

void ButtonBase::Start() {
  originScale = transform().localScale();
}

// Only a press has anything to animate: the button leaves the update pass between presses, as
// most buttons on screen are not held (the press, coming from the UI dispatcher's step, is
// animated from the same frame on).
void ButtonBase::Update() {
  if (press_.running) press_.Step(transform(), Time::deltaTime());
  if (!press_.running) World::SkipUpdates(this);
}

void ButtonBase::OnPointerDown(PointerEventData&) {
  pointerDown = true;
  if (!interactable) return;
  press_.Begin(originScale, clickScale);
  World::ResumeUpdates(this);
}

void ButtonBase::OnPointerUp(PointerEventData&) {
  if (!pointerDown) return;
  pointerDown = false;
  press_.Release(transform(), originScale);
}

void ButtonBase::OnPointerClick(PointerEventData&) {
  Click();
}

void ButtonBase::Click() {
  if (!interactable) return;
  if (invokeOnce && invoked) return;
  invoked = true;
  InvokeOnClick();
}

void ButtonBase::InvokeOnClick() {
  onClick.Invoke();
}

}  // namespace rb
