#include "platform/input/Input.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/Screen.h"
#include "platform/World.h"

namespace rb {
namespace {

struct PointerEvent {
  PointerEventKind kind;
  Vector2 position;
};

// What waits for the next frames, and the keys as this frame reads them (the pointer, the
// wheel and the counts of this frame are Input's own fields).
struct InputState {
  std::deque<PointerEvent> pointerQueue;
  std::deque<KeyCode> keyQueue;
  std::vector<KeyCode> keysDown;
  Vector2 queuedScroll, queuedScrollAt;
};

InputState* state = nullptr;  // made by Input::Install, on the first use of input

inline InputState& S() {
  Input::EnsureInstalled();
  return *state;
}

void ApplyKeyEvents() {
  InputState& s = S();
  s.keysDown.clear();
  while (!s.keyQueue.empty()) {
    KeyCode key = s.keyQueue.front();
    bool repeated = false;
    for (KeyCode k : s.keysDown) repeated |= k == key;
    if (repeated) break;  // the second press of a key waits for the next frame
    s.keysDown.push_back(key);
    s.keyQueue.pop_front();
  }
}

}  // namespace

void Input::Install() {
  static InputState s;
  state = &s;
  installed_ = true;
  World::AddHook(FramePhase::BeginFrame, [] { BeginFrame(); });
  World::AddHook(FramePhase::Reset, [] { Clear(); });
}

void Input::BeginFrame() {
  detail::InputFrame& f = frame_;
  if (!f.queued) {
    // Nothing came since the last frame: what the steps below would leave, without them (a
    // pointer that stays where it was moves by exactly zero).
    f.down = f.up = false;
    f.delta = {};
    f.scroll = {};
    if (f.keysDown > 0) {
      S().keysDown.clear();
      f.keysDown = 0;
    }
    return;
  }
  InputState& s = S();
  Vector2 previous = f.position;
  bool wasPressed = f.pressed;
  f.down = false;
  f.up = false;
  while (!s.pointerQueue.empty()) {
    PointerEvent e = s.pointerQueue.front();
    s.pointerQueue.pop_front();
    f.position = e.position;
    // A down while pressed or an up while released changes nothing but the position.
    if (e.kind == PointerEventKind::Down && !f.pressed) {
      f.pressed = true;
      f.down = true;
      break;
    }
    if (e.kind == PointerEventKind::Up && f.pressed) {
      f.pressed = false;
      f.up = true;
      break;
    }
  }
  f.delta = (wasPressed && !f.down) ? f.position - previous : Vector2{};
  ApplyKeyEvents();
  f.keysDown = static_cast<int>(s.keysDown.size());
  f.scroll = s.queuedScroll;
  f.scrollAt = s.queuedScrollAt;
  s.queuedScroll = {};
  f.queued = !s.pointerQueue.empty() || !s.keyQueue.empty();
}

void Input::Clear() {
  S() = InputState{};
  frame_ = detail::InputFrame{};
}

Touch Input::GetTouch(int index) {
  EnsureInstalled();
  const detail::InputFrame& f = frame_;
  const bool touching = f.pressed || f.up;
  int count = touchCount();
  if (index < 0 || index >= count) {
    Debug::LogError("[Input] GetTouch(" + std::to_string(index) + ") with " +
                    std::to_string(count) + " touches; returning a cancelled touch");
    return {};
  }
  if (touching && index == 0) {
    TouchPhase phase = f.down                               ? TouchPhase::Began
                       : f.up                               ? TouchPhase::Ended
                       : (f.delta.x != 0 || f.delta.y != 0) ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
    return {0, f.position, f.delta, phase};
  }
  int extra = touching ? index : index + 1;
  Vector2 centre{Screen::width() / 2.f, Screen::height() / 2.f};
  return {extra, centre, {}, TouchPhase::Stationary};
}

void Input::QueueScroll(Vector2 delta, Vector2 screenPosition) {
  InputState& s = S();
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(screenPosition.x) ||
      !std::isfinite(screenPosition.y))
    return;
  s.queuedScroll = s.queuedScroll + delta;
  s.queuedScrollAt = screenPosition;
  frame_.queued = true;
}

bool Input::IsKeyDown(KeyCode key) {
  for (KeyCode k : S().keysDown)
    if (k == key) return true;
  return false;
}

void Input::QueuePointer(PointerEventKind kind, Vector2 screenPosition) {
  InputState& s = S();
  if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) {
    Debug::LogError("[Input] Ignored a pointer event at a position that is not finite");
    return;
  }
  s.pointerQueue.push_back({kind, screenPosition});
  frame_.queued = true;
}

void Input::QueueKey(KeyCode key) {
  InputState& s = S();
  if (key == KeyCode::None) return;
  s.keyQueue.push_back(key);
  frame_.queued = true;
}

void Input::SetExtraTouches(int count) {
  EnsureInstalled();
  frame_.extraTouches = count > 0 ? count : 0;
}

void Input::Reset() {
  EnsureInstalled();
  Clear();
}

}  // namespace rb
