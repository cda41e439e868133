// Scripted pointer input, one event a line:  FRAME down|move|up X Y
// or a key or a click on a button by name:    FRAME key back  /  FRAME click NAME
// (a click presses and releases at the centre of the visible button whose node is NAME, found
// by the resolver the interface layer installs; a name that matches nothing is logged in one
// line and the script goes on).
// FRAME counts frames from 0 (the first frame stepped after boot) and never decreases; an event
// of frame F is queued just before frame F runs. X and Y are reference pixels of 1080 × 2160
// with y measured from the TOP of the screen, as in the desktop window, so a script means the
// same on any screen: it is mapped to the current Screen when queued. '#' starts a comment;
// blank lines are allowed. The headless runner and the desktop replay scripts the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/input/Input.h"

namespace rb {

struct ScriptedPointer {
  uint64_t frame = 0;
  PointerEventKind kind = PointerEventKind::Move;
  Vector2 reference;  // reference pixels, y from the top
  int line = 0;       // 1-based line of the script text
  enum class Action { Pointer, Key, Click };
  Action action = Action::Pointer;
  KeyCode key = KeyCode::None;  // Key
  std::string target;           // Click: the button's name
};

class InputScript {
 public:
  // The whole script, or nothing: the first bad line is refused with its number in `error`
  // ("input script line 7: ..."), since replaying part of a play would mislead.
  static std::optional<InputScript> Parse(const std::string& text, std::string* error = nullptr);
  // Reads and parses a file; a missing file is reported in `error` like a bad line.
  static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);

  // Reference pixels (y from the top) to the current screen's pixels (y from the bottom).
  static Vector2 ReferenceToScreen(Vector2 reference);

  const std::vector<ScriptedPointer>& events() const { return events_; }
  bool empty() const { return events_.empty(); }
  // The last frame that has an event; 0 for an empty script.
  uint64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

  // Queues on Input every event not queued yet whose frame is at most `frame`. Call it with
  // the index of the frame about to run. Most frames have none: that costs a compare.
  void QueueUpTo(uint64_t frame) {
    if (next_ < events_.size() && events_[next_].frame <= frame) QueueDue(frame);
  }
  // The same events handed to `deliver` instead, for a front end that routes them like its
  // real pointer (the desktop game's console takes its presses first). A click by name is
  // delivered as its press and release; keys are queued on Input directly.
  void DeliverUpTo(uint64_t frame, const std::function<void(const ScriptedPointer&)>& deliver);

  // Finds where "click NAME" presses: reference pixels (y from the top), or nullopt.
  using Resolver = std::function<std::optional<Vector2>(const std::string& name)>;
  static void SetClickResolver(Resolver resolver);
  // Sees every event just before it is queued or delivered (a click before it is resolved), so
  // the game can make room for a press the script does not know is covered (a tutorial's
  // catcher finishing its step). Empty: none.
  using Observer = std::function<void(const ScriptedPointer& event)>;
  static void SetObserver(Observer observer);

  // Starts the replay over.
  void Rewind() { next_ = 0; }

 private:
  static Resolver& ClickResolver();
  static Observer& EventObserver();
  void QueueDue(uint64_t frame);

  std::vector<ScriptedPointer> events_;
  size_t next_ = 0;
};

}  // namespace rb
