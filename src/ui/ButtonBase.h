// The base button of every screen: press feedback (shrinks while held), a click that runs its
// bound actions in order, an interactable switch, and invoke-once buttons that run their
// actions once per showing.
#pragma once

#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"
#include "ui/NodeBinder.h"
#include "ui/PressScale.h"
#include "ui/UiAction.h"

namespace rb {

class ButtonBase : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBindsNodes {
  REBOUND_COMPONENT(ButtonBase)

 public:
  static constexpr float ZoomOutTime = PressScale::ZoomOutTime;
  static constexpr float ZoomInTime = PressScale::ZoomInTime;

  float clickScale = 0.95f;
  bool invokeOnce = false;
  bool interactable = true;
  UiEvent onClick;
  Vector3 originScale{1, 1, 1};  // captured when the component starts
  bool invoked = false;
  bool pointerDown = false;

  // With `resetAll` every bound action goes first; otherwise only an earlier binding of the
  // same action.
  void AddListener(UiAction action, bool resetAll = false);
  template <class T>
  void AddListener(T* receiver, void (T::*method)(), bool resetAll = false) {
    AddListener(UiAction(receiver, method), resetAll);
  }
  void ResetInvokeState() { invoked = false; }

  virtual void SetState(bool enable);
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  virtual void InvokeOnClick();

  // A click as the pointer gives it (tests and scripted clicks use the same path).
  void Click();

  void BindFields(NodeBinder&) override {}

 protected:
  void OnEnable() override;
  void Start() override;
  // Final: between presses the button leaves the update pass, which an Update of a subclass
  // would miss.
  void Update() final;

 private:
  PressScale press_;
};

}  // namespace rb
