#include "shooting/InputUtils.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace rb {

bool InputUtils::PointerOverUI() {
  EventSystem* events = EventSystem::current();
  return events && events->IsPointerOverGameObject();
}

bool InputUtils::PointerDown() {
  return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began &&
         !PointerOverUI();
}

bool InputUtils::PointerHoldOverNothing() {
  // The pointer is button 0 and touch 0 alike, so one question covers mouse and finger.
  return Input::GetMouseButton(0) && !PointerOverUI();
}

bool InputUtils::PointerUp() {
  return Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended &&
         !PointerOverUI();
}

Vector3 InputUtils::PointerScreenPosition() {
  return Input::mousePosition();
}

}  // namespace rb
