/*
 * Turns slider events into Gun calls, looking the gun up afresh on each event and skipping the
 * call when there is none.
 */
#include "shooting/SliderController.h"

#include "platform/ui/Slider.h"
#include "shooting/Gun.h"

namespace rb {
namespace {

Gun* TheGun() {
  return Gun::Initialized() ? Gun::Instance() : World::FindObjectOfType<Gun>();
}

}  // namespace

void SliderController::Awake() {
  listener_ = 0;
  // Kept apart from the public field, so OnDestroy unsubscribes from the slider that was given the
  // listener.
  subscribed_ = slider;
  if (Slider* s = slider.get())
    listener_ = s->onValueChanged.AddListener([](float) {
      if (Gun* gun = TheGun()) gun->SliderStay();
    });
}

void SliderController::OnDestroy() {
  if (Slider* s = subscribed_.get()) s->onValueChanged.RemoveListener(listener_);
}

void SliderController::OnPointerDown(PointerEventData& /*eventData*/) {
  if (Gun* gun = TheGun()) gun->SetSliderUsing(true);
}

void SliderController::OnPointerUp(PointerEventData& /*eventData*/) {
  // The gun ends the aim first, while the slider still holds its released value.
  if (Gun* gun = TheGun()) gun->SliderExit();
  if (Slider* s = slider.get()) s->SetValue(0);
}

}  // namespace rb
