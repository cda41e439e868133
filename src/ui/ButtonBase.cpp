#include "ui/ButtonBase.h"

#include "platform/Time.h"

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

void ButtonBase::Update() {
  if (press_.running) press_.Step(transform(), Time::deltaTime());  // only while held
}

void ButtonBase::OnPointerDown(PointerEventData&) {
  pointerDown = true;
  if (interactable) press_.Begin(originScale, clickScale);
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
