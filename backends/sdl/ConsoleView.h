// Draws the developer console from its state — the small "CONSOLE" button, or the full-screen
// log list with its toggles and buttons — and routes presses on it, which never reach the game.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace rb {
class IngameConsole;
}

namespace rb::sdl {

class FrameRenderer;
struct OutputMap;

class ConsoleView {
 public:
  // One control of the window, in screen pixels from the top-left corner like the window.
  struct Control {
    enum Kind { Console, Collapse, Normal, Error, Warning, Minimize, Hide, Clear, List } kind;
    Rect rect;
    std::string label;
  };
  // The controls the window shows for the console's state; none while it is hidden.
  static std::vector<Control> Layout(const IngameConsole& console);

  void Draw(FrameRenderer& renderer, const OutputMap& map, const IngameConsole& console);
  // A press at `point` (screen pixels from the top-left): acts on the control under it. True
  // when the press fell on the window, so the game must not see it.
  bool Press(IngameConsole& console, Vector2 point);
  // Wheel turns over the list: positive scrolls towards older lines.
  void Scroll(IngameConsole& console, float lines);

 private:
  float offset_ = 0;        // pixels scrolled up from the newest line
  float lastScrollY_ = -1;  // the console's own scroll value last seen
};

}  // namespace rb::sdl
