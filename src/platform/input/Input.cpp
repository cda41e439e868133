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
  bool installed = false;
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

InputState& S() {
  static InputState s;
  return s;
}

void ClearState() {
  InputState& s = S();
  bool installed = s.installed;
  s = InputState{};
  s.installed = installed;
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

}  // namespace

void Input::EnsureInstalled() {
  InputState& s = S();
  if (s.installed) return;
  s.installed = true;
  World::AddHook(FramePhase::BeginFrame, [] {
    ApplyPointerEvents();
    ApplyKeyEvents();
    InputState& st = S();
    st.scroll = st.queuedScroll;
    st.scrollAt = st.queuedScrollAt;
    st.queuedScroll = {};
  });
  World::AddHook(FramePhase::Reset, [] { ClearState(); });
}

bool Input::GetMouseButtonDown(int button) {
  EnsureInstalled();
  return button == 0 && S().downThisFrame;
}

bool Input::GetMouseButton(int button) {
  EnsureInstalled();
  return button == 0 && S().pressed;
}

bool Input::GetMouseButtonUp(int button) {
  EnsureInstalled();
  return button == 0 && S().upThisFrame;
}

Vector3 Input::mousePosition() {
  EnsureInstalled();
  return S().position;
}

int Input::touchCount() {
  EnsureInstalled();
  return (PointerTouching() ? 1 : 0) + S().extraTouches;
}

Touch Input::GetTouch(int index) {
  EnsureInstalled();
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
  EnsureInstalled();
  return S().scroll;
}

Vector2 Input::scrollPosition() {
  EnsureInstalled();
  return S().scrollAt;
}

void Input::QueueScroll(Vector2 delta, Vector2 screenPosition) {
  EnsureInstalled();
  if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(screenPosition.x) ||
      !std::isfinite(screenPosition.y))
    return;
  S().queuedScroll = S().queuedScroll + delta;
  S().queuedScrollAt = screenPosition;
}

bool Input::GetKeyDown(KeyCode key) {
  EnsureInstalled();
  for (KeyCode k : S().keysDown)
    if (k == key) return true;
  return false;
}

bool Input::GetKey(KeyCode key) {
  return GetKeyDown(key);
}

void Input::QueuePointer(PointerEventKind kind, Vector2 screenPosition) {
  EnsureInstalled();
  if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) {
    Debug::LogError("[Input] Ignored a pointer event at a position that is not finite");
    return;
  }
  S().pointerQueue.push_back({kind, screenPosition});
}

void Input::QueueKey(KeyCode key) {
  EnsureInstalled();
  if (key == KeyCode::None) return;
  S().keyQueue.push_back(key);
}

void Input::SetExtraTouches(int count) {
  EnsureInstalled();
  S().extraTouches = count > 0 ? count : 0;
}

void Input::Reset() {
  EnsureInstalled();
  ClearState();
}

}  // namespace rb
