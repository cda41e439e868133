// The aim slider's link to the gun: moving it aims, pressing it takes over aiming, releasing it
// fires and puts the slider back in the middle.
#pragma once

#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"

namespace rb {

class Slider;

class SliderController : public Component, public IPointerDownHandler, public IPointerUpHandler {
  REBOUND_COMPONENT(SliderController)

 public:
  Handle<Slider> slider;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
  Handle<Slider> subscribed_;
};

}  // namespace rb
