// Pointer and key presses for tests that drive whole screens headless, as a script's
// "click NAME" and "key back" lines do.
#pragma once

#include <string>

#include "platform/HeadlessRunner.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "ui/FrameReport.h"

namespace rb::test {

// Presses and releases the pointer on the visible button named `name` and lets two frames run;
// false when no shown frame reports such a button.
inline bool ClickButton(HeadlessRunner& runner, const std::string& name) {
  auto at = FrameReport::FindButton(name);
  if (!at) return false;
  const Vector2 screen = InputScript::ReferenceToScreen(*at);
  Input::QueuePointer(PointerEventKind::Down, screen);
  Input::QueuePointer(PointerEventKind::Up, screen);
  runner.Step(2);
  return true;
}

inline void PressBackKey(HeadlessRunner& runner) {
  Input::QueueKey(KeyCode::Escape);
  runner.Step();
}

}  // namespace rb::test
