// One pointer (a finger, or the mouse acting as one) and the keys the game reads, as the frame
// sees them. Backends and the headless runner queue raw events; they take effect at the start
// of the next frame, so every component of a frame reads the same input.
//
// Positions are screen pixels with the origin at the BOTTOM-left corner (x right, y up), the
// convention of every screen position in the engine layer; backends with a top-left origin
// flip y before queueing.
//
// At most one press or release takes effect per frame: events are applied in order up to and
// including the first down or up, and the rest wait for the next frame. A down and an up queued
// in the same frame therefore give one frame in which the pointer went down and the next frame
// in which it went up; nothing is lost and nothing is merged. Moves before a press or release
// are folded into it.
#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace rb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Canceled;
};

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow
};

enum class PointerEventKind { Down, Move, Up };

namespace detail {
// The pointer and wheel as this frame reads them, and how many keys and extra fingers there
// are, kept by Input as plain fields: the UI, the gun and the HUD read them several times a
// frame. The queues and the keys themselves live in Input.cpp.
struct InputFrame {
  bool pressed = false;
  bool down = false;  // pressed in this frame
  bool up = false;    // released in this frame
  Vector2 position;
  Vector2 delta;  // since the previous frame, while pressed
  Vector2 scroll, scrollAt;
  int keysDown = 0;
  int extraTouches = 0;
  bool queued = false;  // events wait for the next frames
};
}  // namespace detail

class Input {
 public:
  // Button 0 is the pointer; any other button reads as never pressed.
  static bool GetMouseButtonDown(int button) {  // pressed in this frame
    EnsureInstalled();
    return button == 0 && frame_.down;
  }
  static bool GetMouseButton(int button) {  // held in this frame (including the press frame)
    EnsureInstalled();
    return button == 0 && frame_.pressed;
  }
  static bool GetMouseButtonUp(int button) {  // released in this frame
    EnsureInstalled();
    return button == 0 && frame_.up;
  }
  // The pointer's last known place, z = 0; (0, 0) before any event.
  static Vector3 mousePosition() {
    EnsureInstalled();
    return frame_.position;
  }

  // The pointer while pressed or in the frame of its release, then the extra test fingers.
  static int touchCount() {
    EnsureInstalled();
    return (frame_.pressed || frame_.up ? 1 : 0) + frame_.extraTouches;
  }
  // Touch 0 is the pointer when it is down. An index out of range is logged and gives a
  // cancelled touch with finger id -1.
  static Touch GetTouch(int index);

  // Wheel turns in this frame (y > 0: away from the user, the content moves down), at
  // scrollPosition; (0, 0) in frames without any.
  static Vector2 mouseScrollDelta() {
    EnsureInstalled();
    return frame_.scroll;
  }
  static Vector2 scrollPosition() {
    EnsureInstalled();
    return frame_.scrollAt;
  }

  // Pressed in this frame; most frames have no key, read by a compare.
  static bool GetKeyDown(KeyCode key) {
    EnsureInstalled();
    return frame_.keysDown > 0 && IsKeyDown(key);
  }
  static bool GetKey(KeyCode key) { return GetKeyDown(key); }  // held in this frame

  // Feeding side.
  static void QueuePointer(PointerEventKind kind, Vector2 screenPosition);
  // Wheel turns at a screen position; the turns of one frame add up.
  static void QueueScroll(Vector2 delta, Vector2 screenPosition);
  // A press of `key`: down for one frame. Two presses of one key in a frame take two frames.
  static void QueueKey(KeyCode key);
  // Stationary fingers beside the pointer (finger ids 1..n, at the screen centre), counted by
  // touchCount at once; for tests of two-finger handling. Negative counts read as 0.
  static void SetExtraTouches(int count);
  // Forgets every queued event and all pointer and key state.
  static void Reset();

  // Joins the frame loop (done by the first call of any function above). The UI input
  // dispatcher calls it before joining, so input is always read before the UI handles it.
  static void EnsureInstalled() {
    if (!installed_) [[unlikely]]
      Install();
  }

 private:
  static void Install();
  static void BeginFrame();  // applies the queued events: the frame loop's input step
  static void Clear();
  static bool IsKeyDown(KeyCode key);
  static inline detail::InputFrame frame_;
  static inline bool installed_ = false;
};

}  // namespace rb
