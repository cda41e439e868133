// The one path of the desktop game's pointer events, from the mouse and from an input script
// alike: a press on the developer console's window goes to the console (and so does its
// release), any other press, move and release reaches the game.
#pragma once

#include "platform/Object.h"
#include "platform/input/Input.h"
#include "sdl/ConsoleView.h"

namespace rb {
class IngameConsole;
}

namespace rb::sdl {

class PointerRouter {
 public:
  PointerRouter(ConsoleView& view, const Handle<IngameConsole>& console)
      : view_(view), console_(console) {}

  // An event at `reference` (pixels of the 1080 x 2160 reference screen, y from the top).
  void Route(PointerEventKind kind, Vector2 reference);
  // Wheel turns at `reference`: the console's full window scrolls, else the game's UI.
  void Scroll(Vector2 turns, Vector2 reference);
  // The window went away with the finger down: it is lifted where it was.
  void Lift();
  bool pointerDown() const { return pointerDown_; }

 private:
  ConsoleView& view_;
  const Handle<IngameConsole>& console_;
  bool pointerDown_ = false;
  bool consoleHeld_ = false;  // the press went to the console: its release does too
};

}  // namespace rb::sdl
