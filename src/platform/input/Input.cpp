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

struct InputState {
  std::deque<PointerEvent> pointerQueue;
  std::deque<KeyCode> keyQueue;
  // Pointer as read by this frame.
  bool pressed = false;
  bool downThisFrame = false;
  bool upThisFrame = false;
  Vector2 position;
  Vector2 delta;
  std::vector<KeyCode> keysDown;
  int extraTouches = 0;
  Vector2 queuedScroll, scroll, queuedScrollAt, scrollAt;
};

// Every read of input passes here, many times a frame: a plain pointer test, with the frame
// hooks joined on the first use (out of the way).
InputState* state = nullptr;
[[gnu::noinline]] InputState& Install();

inline InputState& S() {
  if (!state) [[unlikely]]
    return Install();
  return *state;
}

void ClearState() {
  S() = InputState{};
}

void ApplyPointerEvents() {
  InputState& s = S();
  Vector2 previous = s.position;
  bool wasPressed = s.pressed;
  s.downThisFrame = false;
  s.upThisFrame = false;
  while (!s.pointerQueue.empty()) {
    PointerEvent e = s.pointerQueue.front();
    s.pointerQueue.pop_front();
    s.position = e.position;
    // A down while pressed or an up while released changes nothing but the position.
    if (e.kind == PointerEventKind::Down && !s.pressed) {
      s.pressed = true;
      s.downThisFrame = true;
      break;
    }
    if (e.kind == PointerEventKind::Up && s.pressed) {
      s.pressed = false;
      s.upThisFrame = true;
      break;
    }
  }
  s.delta = (wasPressed && !s.downThisFrame) ? s.position - previous : Vector2{};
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

bool PointerTouching() {
  const InputState& s = S();
  return s.pressed || s.upThisFrame;
}

InputState& Install() {
  static InputState s;
  state = &s;
  World::AddHook(FramePhase::BeginFrame, [] {
    ApplyPointerEvents();
    ApplyKeyEvents();
    InputState& st = S();
    st.scroll = st.queuedScroll;
    st.scrollAt = st.queuedScrollAt;
    st.queuedScroll = {};
  });
  World::AddHook(FramePhase::Reset, [] { ClearState(); });
  return s;
}

}  // namespace

void Input::EnsureInstalled() {
  S();
}

bool Input::GetMouseButtonDown(int button) {
  const InputState& s = S();  // joins the frame on first use, whatever the button
  return button == 0 && s.downThisFrame;
}

bool Input::GetMouseButton(int button) {
  const InputState& s = S();  // joins the frame on first use, whatever the button
  return button == 0 && s.pressed;
}

bool Input::GetMouseButtonUp(int button) {
  const InputState& s = S();  // joins the frame on first use, whatever the button
  return button == 0 && s.upThisFrame;
}

Vector3 Input::mousePosition() {
  return S().position;
}

int Input::touchCount() {
  return (PointerTouching() ? 1 : 0) + S().extraTouches;
}

Touch Input::GetTouch(int index) {
  const InputState& s = S();
  int count = touchCount();
  if (index < 0 || index >= count) {
    Debug::LogError("[Input] GetTouch(" + std::to_string(index) + ") with " +
                    std::to_string(count) + " touches; returning a cancelled touch");
    return {};
  }
  if (PointerTouching() && index == 0) {
    TouchPhase phase = s.downThisFrame                      ? TouchPhase::Began
                       : s.upThisFrame                      ? TouchPhase::Ended
                       : (s.delta.x != 0 || s.delta.y != 0) ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
    return {0, s.position, s.delta, phase};
  }
  int extra = PointerTouching() ? index : index + 1;
  Vector2 centre{Screen::width() / 2.f, Screen::height() / 2.f};
  return {extra, centre, {}, TouchPhase::Stationary};
}

Vector2 Input::mouseScrollDelta() {
  return S().scroll;
}

Vector2 Input::scrollPosition() {
  return S().scrollAt;
}

void Input::QueueScroll(Vector2 delta, Vector2 screenPosition) {
  InputState& s = S();
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(screenPosition.x) ||
      !std::isfinite(screenPosition.y))
    return;
  s.queuedScroll = s.queuedScroll + delta;
  s.queuedScrollAt = screenPosition;
}

bool Input::GetKeyDown(KeyCode key) {
  for (KeyCode k : S().keysDown)
    if (k == key) return true;
  return false;
}

bool Input::GetKey(KeyCode key) {
  return GetKeyDown(key);
}

void Input::QueuePointer(PointerEventKind kind, Vector2 screenPosition) {
  InputState& s = S();
  if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) {
    Debug::LogError("[Input] Ignored a pointer event at a position that is not finite");
    return;
  }
  s.pointerQueue.push_back({kind, screenPosition});
}

void Input::QueueKey(KeyCode key) {
  InputState& s = S();
  if (key == KeyCode::None) return;
  s.keyQueue.push_back(key);
}

void Input::SetExtraTouches(int count) {
  S().extraTouches = count > 0 ? count : 0;
}

void Input::Reset() {
  ClearState();
}

}  // namespace rb
