// The press component of confirmation buttons (not a ButtonBase): the same shrink while held,
// towards activeScale, and a click that runs onClick (once, with invokeOnce).
#pragma once

#include "platform/Component.h"
#include "platform/Time.h"
#include "platform/ui/EventHandlers.h"
#include "ui/PressScale.h"
#include "ui/UiAction.h"

namespace rb {

class RippleButton : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
  REBOUND_COMPONENT(RippleButton)

 public:
  static constexpr float ZoomOutTime = PressScale::ZoomOutTime;
  static constexpr float ZoomInTime = PressScale::ZoomInTime;

  bool invokeOnce = false;
  float activeScale = 0.95f;
  bool interactable = true;
  bool playSoundClick = true;  // plays nothing by itself
  UiEvent onClick;
  bool invoked = false;
  Vector3 baseScale{1, 1, 1};  // captured when the component starts

  void AddListener(UiAction action, bool resetAll = false) {
    if (resetAll) onClick.RemoveAllListeners();
    onClick.AddListener(std::move(action));
  }

  void OnPointerDown(PointerEventData&) override {
    if (interactable) press_.Begin(baseScale, activeScale);
  }
  void OnPointerUp(PointerEventData&) override { press_.Release(transform(), baseScale); }
  void OnPointerClick(PointerEventData&) override { Click(); }
  void Click() {
    if (!interactable || (invokeOnce && invoked)) return;
    onClick.Invoke();
    invoked = true;
  }

 protected:
  void OnEnable() override { invoked = false; }
  void Start() override { baseScale = transform().localScale(); }
  void Update() override { press_.Step(transform(), Time::deltaTime()); }

 private:
  PressScale press_;
};

}  // namespace rb
