/*
 * Turns each frame's mouse state into pointer events for UI components. A begin-frame hook runs
 * Process on the current dispatcher, which looks for the topmost graphic under the pointer and
 * hands it to the hover, press, drag and release steps. data_ carries the gesture between frames
 * and goes to the handlers by reference, while rt_ keeps the press flag, the last position and the
 * last pressed object. Handlers run in the middle of these steps and can change that state, so
 * handles are read again after some calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"

namespace rb {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

struct Dispatchers {
  bool installed = false;
  std::vector<Handle<EventSystem>> enabled;  // in enabling order
  // The first of them, read by every current(): each one is in the list only between its
  // OnEnable and its OnDisable, so this one is alive.
  EventSystem* first = nullptr;
  // Has to follow every change to the list, or `first` could point at a dispatcher that is no
  // longer listed.
  void Listed() { first = enabled.empty() ? nullptr : enabled.front().get(); }
};

// Read every frame: a plain pointer test, the list made on first use.
Dispatchers* dispatchers = nullptr;

[[gnu::noinline]] Dispatchers& MakeDispatchers() {
  static Dispatchers d;
  dispatchers = &d;
  return d;
}

inline Dispatchers& D() {
  if (!dispatchers) [[unlikely]]
    return MakeDispatchers();
  return *dispatchers;
}

void InstallHook() {
  if (D().installed) return;
  D().installed = true;
  Input::EnsureInstalled();  // input first: the dispatcher reads this frame's pointer
  World::AddHook(FramePhase::BeginFrame, [] {
    if (EventSystem* es = EventSystem::current()) es->Process();
  });
  // A reset empties the list but leaves `installed` set, so the next OnEnable does not add the
  // hooks a second time and run Process twice a frame.
  World::AddHook(FramePhase::Reset, [] {
    D().enabled.clear();
    D().Listed();
  });
}

// Takes the point back into the element's own units, so rotated and scaled elements are tested by
// their true outline. A frame that cannot be inverted, such as one scaled to 0, is never hit.
bool Inside(const UiElementDraw& e, Vector2 p) {
  Matrix2D inverse;
  return e.frame.toScreen.Invert(inverse) && e.frame.rect.Contains(inverse.Apply(p));
}

}  // namespace

EventSystem* EventSystem::current() {
  Dispatchers& d = D();
  if (d.first && d.first->IsActiveAndEnabled()) return d.first;
  // While one turns off (its OnDisable still to run), the next one that is on.
  for (auto& h : d.enabled)
    if (EventSystem* es = h.get(); es && es->IsActiveAndEnabled()) return es;
  return nullptr;
}

void EventSystem::OnEnable() {
  InstallHook();
  D().enabled.push_back(this);
  D().Listed();
}

void EventSystem::OnDisable() {
  // Done while this dispatcher is still listed: the pressed, dragged and hovered objects get their
  // closing events before it goes.
  CancelPress();
  auto& list = D().enabled;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Handle<EventSystem>& h) { return !h || h.get() == this; }),
             list.end());
  D().Listed();
}

bool EventSystem::IsPointerOverGameObject() const {
  return IsActiveAndEnabled() && currentHit_.get() != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  std::vector<RaycastResult> hits;
  auto canvases = RenderList::CollectCanvases(true);
  // Both loops run backwards, from the last drawn to the first, because Process takes the front of
  // the list as the topmost hit.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    if (!c->canvas->receivesPointer) continue;
    for (auto e = c->elements.rbegin(); e != c->elements.rend(); ++e) {
      // Only blocksRaycasts is tested here; elements that are merely not interactable stay in the
      // list and cover what lies behind them.
      if (!e->graphic || !e->graphic->raycastTarget || !e->group.blocksRaycasts) continue;
      if (e->Shows(screenPosition) && Inside(*e, screenPosition))
        hits.push_back({e->graphic->gameObject(), e->graphic, screenPosition});
    }
  }
  return hits;
}

void EventSystem::Process() {
  bool down = Input::GetMouseButtonDown(0);
  bool held = Input::GetMouseButton(0);
  bool up = Input::GetMouseButtonUp(0);
  Vector2 position = Input::mousePosition();
  if (Vector2 turns = Input::mouseScrollDelta();
      !down && !held && !up && !rt_.pressed && turns.x == 0 && turns.y == 0) {
    // No pointer and no wheel: nothing is under the pointer and no event goes out.
    currentHit_.Reset();
    data_.position = position;
    data_.delta = {};
    data_.pointerCurrentRaycast.Reset();
    rt_.lastPosition = position;
    return;
  }

  GameObject* hit = nullptr;
  // With no button involved the pointer counts as over nothing, so plain mouse movement hovers
  // nothing; a frame with only wheel turns comes through here with no hit.
  if (down || held || up) {
    auto hits = RaycastAll(position);
    if (!hits.empty()) hit = hits.front().gameObject.get();
  }
  currentHit_ = hit;
  // Elements of a group that is not interactable catch the pointer but take no events.
  GameObject* target = hit && CanvasGroup::Resolve(hit).interactable ? hit : nullptr;

  data_.position = position;
  // On the frame of a press the flag is not set yet, so the jump from the last position to the
  // press point does not count as movement.
  data_.delta = rt_.pressed ? position - rt_.lastPosition : Vector2{};
  data_.pointerCurrentRaycast = hit;
  rt_.lastPosition = position;

  // Enter goes out before down. A tap that begins and ends within one frame runs through press,
  // drag and release in this single pass.
  if (down) {
    Hover(target);
    Press(target);
  }
  if (rt_.pressed) Drag();
  if (up) {
    Release(target);
    Hover(nullptr);
  } else if (!down && rt_.pressed) {
    Hover(target);
  }
  if (Vector2 turns = Input::mouseScrollDelta(); turns.x != 0 || turns.y != 0) {
    // The wheel has a position of its own, so it needs its own raycast.
    auto hits = RaycastAll(Input::scrollPosition());
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject.get();
    if (over && CanvasGroup::Resolve(over).interactable)
      if (GameObject* h = ExecuteEvents::GetEventHandler<IScrollHandler>(over)) {
        // A copy keeps the wheel's position and turns out of the gesture held in data_.
        PointerEventData wheel = data_;
        wheel.position = Input::scrollPosition();
        wheel.scrollDelta = turns;
        ExecuteEvents::Scroll(h, wheel);
      }
  }
}

void EventSystem::Hover(GameObject* target) {
  // Compares the objects that handle enter, not the ones hit, so moving between two children of
  // one handler sends nothing.
  GameObject* enter = ExecuteEvents::GetEventHandler<IPointerEnterHandler>(target);
  GameObject* previous = data_.pointerEnter.get();
  if (enter == previous) return;
  if (previous) {
    GameObject* exit = ExecuteEvents::GetEventHandler<IPointerExitHandler>(previous);
    // Cleared before the call, so a Hover started from within the exit handler does not send the
    // exit twice.
    data_.pointerEnter.Reset();
    if (exit) ExecuteEvents::PointerExit(exit, data_);
  }
  data_.pointerEnter = enter;
  if (enter) ExecuteEvents::PointerEnter(enter, data_);
}

void EventSystem::Press(GameObject* target) {
  rt_.pressed = true;
  data_.pressPosition = data_.position;
  data_.delta = {};
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.useDragThreshold = true;
  data_.rawPointerPress = target;

  GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(target);
  // An object that only handles clicks still takes the press, so that Release has something to
  // match the click against.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  double now = Time::unscaledTime();
  // The gap is measured from press to press and moves along with each one: presses at 0, 0.2 and
  // 0.4 s count 1, 2 and 3, and one at 0.8 s starts again at 1.
  if (press && press == rt_.lastPress.get() && now - data_.clickTime < kDoubleClickSeconds)
    ++data_.clickCount;
  else
    data_.clickCount = 1;
  data_.clickTime = now;
  rt_.lastPress = press;
  data_.pointerPress = press;
  // The drag may belong to another object than the press, such as a scrolling parent around a
  // button.
  data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  if (press) ExecuteEvents::PointerDown(press, data_);
  if (GameObject* drag = data_.pointerDrag.get())
    ExecuteEvents::InitializePotentialDrag(drag, data_);
}

void EventSystem::Drag() {
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  bool moved = data_.delta.x != 0 || data_.delta.y != 0;
  if (!data_.dragging) {
    // Measured from the press point, not per frame, so slow movement adds up: with a threshold of
    // 10, steps of 6 and 5 pixels the same way start the drag on the second.
    float distance = Vector2::Distance(data_.position, data_.pressPosition);
    if (data_.useDragThreshold && distance < float(pixelDragThreshold)) return;
    data_.dragging = true;
    ExecuteEvents::BeginDrag(drag, data_);
    // Dragging something else than what took the press ends the press: no click follows.
    if (GameObject* press = data_.pointerPress.get(); press != drag) {
      // The up goes out now, and clearing pointerPress below keeps Release from sending another.
      if (press) ExecuteEvents::PointerUp(press, data_);
      data_.eligibleForClick = false;
      data_.pointerPress.Reset();
      data_.rawPointerPress.Reset();
    }
  }
  // The frame that begins a drag also sends its movement; the handle is read again as the handlers
  // above may have ended the drag.
  if (moved && (drag = data_.pointerDrag.get())) ExecuteEvents::Drag(drag, data_);
}

void EventSystem::Release(GameObject* target) {
  GameObject* press = data_.pointerPress.get();
  if (press) ExecuteEvents::PointerUp(press, data_);
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  // A click needs the release to resolve to the object that took the press. The handle is compared
  // once more because the up handler may have ended the press.
  if (press && press == click && data_.eligibleForClick && data_.pointerPress.get() == press)
    ExecuteEvents::PointerClick(press, data_);
  if (GameObject* drag = data_.pointerDrag.get(); drag && data_.dragging)
    ExecuteEvents::EndDrag(drag, data_);
  // Cleared only after the events, so the click and end-drag handlers still see the gesture's
  // state.
  rt_.pressed = false;
  data_.eligibleForClick = false;
  data_.dragging = false;
  data_.pointerPress.Reset();
  data_.rawPointerPress.Reset();
  data_.pointerDrag.Reset();
}

void EventSystem::CancelPress() {
  if (rt_.pressed) {
    // Rules out a click, while the up and end-drag events still go out.
    data_.eligibleForClick = false;
    Release(nullptr);
  }
  Hover(nullptr);
  currentHit_.Reset();
}

}  // namespace rb
