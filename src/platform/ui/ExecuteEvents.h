// Sending a pointer event to the handlers of an object, or of its nearest ancestor that has
// handlers for it. Only enabled components of active objects receive events. Also for game
// code that forwards a press, e.g. a tutorial passing a tap to the button it highlights.
#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/EventHandlers.h"

namespace rb {

class ExecuteEvents {
 public:
  template <class Handler>
  static bool HasHandler(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (auto& c : object->components())
      if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
  }

  // The object itself or its nearest ancestor with a handler of the kind, or nullptr.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* g = object; g; g = g->parent())
      if (HasHandler<Handler>(g)) return g;
    return nullptr;
  }

  // Calls `call(handler)` on every handler component of `object`; true when there was one.
  // A handler may destroy objects: the others still run if they live.
  template <class Handler, class Call>
  static bool Execute(GameObject* object, Call&& call) {
    if (!HasHandler<Handler>(object)) return false;
    std::vector<Handle<Component>> targets;
    for (auto& c : object->components())
      if (dynamic_cast<Handler*>(c.get())) targets.push_back(c.get());
    for (auto& h : targets)
      if (Component* c = h.get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    return true;
  }

  // Execute on GetEventHandler(object); returns the object that handled it, or nullptr.
  template <class Handler, class Call>
  static GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
  }

  static void PointerDown(GameObject* o, PointerEventData& e) {
    Execute<IPointerDownHandler>(o, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  }
  static void PointerUp(GameObject* o, PointerEventData& e) {
    Execute<IPointerUpHandler>(o, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  }
  static void PointerClick(GameObject* o, PointerEventData& e) {
    Execute<IPointerClickHandler>(o, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  static void PointerEnter(GameObject* o, PointerEventData& e) {
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
  static void PointerExit(GameObject* o, PointerEventData& e) {
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  static void InitializePotentialDrag(GameObject* o, PointerEventData& e) {
    Execute<IInitializePotentialDragHandler>(
        o, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
  static void BeginDrag(GameObject* o, PointerEventData& e) {
    Execute<IBeginDragHandler>(o, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
  }
  static void Drag(GameObject* o, PointerEventData& e) {
    Execute<IDragHandler>(o, [&](IDragHandler& h) { h.OnDrag(e); });
  }
  static void Scroll(GameObject* o, PointerEventData& e) {
    Execute<IScrollHandler>(o, [&](IScrollHandler& h) { h.OnScroll(e); });
  }
  static void EndDrag(GameObject* o, PointerEventData& e) {
    Execute<IEndDragHandler>(o, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
};

}  // namespace rb
