/*
 * Sends pointer events to the console or to the game's input queue, with two flags remembering who
 * owns the current press. At most one is set, since a Down is ignored while either is, so a
 * release goes to the owner of the press wherever it happens.
 */
#include "sdl/PointerRouter.h"

#include "core/IngameConsole.h"
#include "platform/input/InputScript.h"

namespace rb::sdl {

void PointerRouter::Route(PointerEventKind kind, Vector2 reference) {
  switch (kind) {
    case PointerEventKind::Down:
      if (pointerDown_ || consoleHeld_) return;
      if (IngameConsole* c = console_.get(); c && view_.Press(*c, reference)) {
        consoleHeld_ = true;
        return;
      }
      pointerDown_ = true;
      break;
    case PointerEventKind::Move:
      // Hovering, or dragging while the console holds the press, doesn't reach the game.
      if (!pointerDown_) return;
      break;
    case PointerEventKind::Up:
      if (consoleHeld_) {
        consoleHeld_ = false;
        return;
      }
      if (!pointerDown_) return;
      pointerDown_ = false;
      break;
  }
  Input::QueuePointer(kind, InputScript::ReferenceToScreen(reference));
}

void PointerRouter::Scroll(Vector2 turns, Vector2 reference) {
  if (IngameConsole* c = console_.get(); c && c->show && c->screenFulling) {
    view_.Scroll(*c, turns.y * 3);
    return;
  }
  Input::QueueScroll(turns, InputScript::ReferenceToScreen(reference));
}

void PointerRouter::Lift() {
  if (!pointerDown_) return;
  Input::QueuePointer(PointerEventKind::Up, Input::mousePosition());
  pointerDown_ = false;
}

}  // namespace rb::sdl
