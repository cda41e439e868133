// What the UI input dispatcher tells components about the pointer. A component implements the
// interfaces of the events it wants; the dispatcher sends each event to the components of the
// object hit, or of its nearest ancestor that has a component for that event.
#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace rb {

struct PointerEventData {
  int pointerId = 0;
  int button = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the previous frame
  Vector2 pressPosition;  // where the press began
  double clickTime = 0;   // real time of the last click
  int clickCount = 0;     // 2 for a second click on the same object within 0.3 s, and so on
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;        // an initialize-drag handler may clear it to drag at once
  Handle<GameObject> pointerEnter;     // the object the pointer is over (enter handler)
  Handle<GameObject> pointerPress;     // the object that took the press
  Handle<GameObject> rawPointerPress;  // the object hit by the press
  Handle<GameObject> pointerDrag;      // the object being dragged
  Handle<GameObject> pointerCurrentRaycast;  // the topmost object under the pointer
  Vector2 scrollDelta;                       // wheel turns of this frame (scroll events)
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and a release on the same object (the one that took the press).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

// Sent at the press to the object that may be dragged, before any movement.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Wheel turns over the object (scroll views).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace rb
