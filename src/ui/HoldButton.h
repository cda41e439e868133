// A press component of its own (not a ButtonBase): onHold runs at the press, onRelease at the
// release, and onClick once until the component is enabled again or its state is reset.
#pragma once

#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"
#include "ui/UiAction.h"

namespace rb {

class HoldButton : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  REBOUND_COMPONENT(HoldButton)

 public:
  bool interactable = true;
  UiEvent onClick, onHold, onRelease;
  bool invoked = false;
  bool pointerDown = false;

  void AddListener(UiAction action, bool resetAll = false) {
    if (resetAll) onClick.RemoveAllListeners();
    onClick.AddListener(std::move(action));
  }
  void SetState(bool enable) { interactable = enable; }
  void ResetInvokeState() { invoked = false; }
  void InvokeOnClick() { onClick.Invoke(); }
  void InvokeOnHold() { onHold.Invoke(); }
  void InvokeOnRelease() { onRelease.Invoke(); }

  void OnPointerDown(PointerEventData&) override {
    pointerDown = true;
    InvokeOnHold();
  }
  void OnPointerUp(PointerEventData&) override {
    if (!pointerDown) return;
    pointerDown = false;
    InvokeOnRelease();
  }
  void OnPointerClick(PointerEventData&) override { Click(); }
  void Click() {
    if (!interactable || invoked) return;
    invoked = true;
    InvokeOnClick();
  }

 protected:
  void OnEnable() override { invoked = false; }
};

}  // namespace rb
