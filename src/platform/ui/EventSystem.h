// The UI input dispatcher: at the start of every frame, right after input is read, it finds the
// topmost graphic under the pointer and sends the pointer events to the UI. The mouse counts as
// a finger: the pointer is only over anything while pressed and in the frame of its release.
// Disabling the component turns UI input off; a press under way then gets its up (and end of
// drag) but no click.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace rb {

class Graphic;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  Vector2 screenPosition;
};

class EventSystem final : public Component {
  REBOUND_COMPONENT(EventSystem)

 public:
  int pixelDragThreshold = 10;  // screen pixels the pointer moves before a drag begins

  // The enabled dispatcher that handles input (the first one enabled), or nullptr.
  static EventSystem* current();

  // The pointer is over a graphic that catches it, as found at the start of this frame.
  // False while this dispatcher is off.
  bool IsPointerOverGameObject() const;
  // The topmost object under the pointer at the start of this frame, or nullptr.
  GameObject* currentRaycastObject() const { return currentHit_.get(); }
  // Every graphic that catches the pointer at `screenPosition`, topmost first. Canvas groups
  // that do not block raycasts, graphics that are not raycast targets and canvases that do not
  // receive the pointer are passed through.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;

  const PointerEventData& pointerData() const { return data_; }

  // One dispatch step; the frame loop calls it on the current dispatcher.
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Run-time state: a copy made by Instantiate starts fresh.
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    bool pressed = false;
    Vector2 lastPosition;
    Handle<GameObject> lastPress;  // for counting repeated clicks
  };

  void Press(GameObject* target);
  void Drag();
  void Release(GameObject* target);
  void Hover(GameObject* target);
  void CancelPress();

  PointerEventData data_;
  Handle<GameObject> currentHit_;
  Runtime rt_;
};

}  // namespace rb
