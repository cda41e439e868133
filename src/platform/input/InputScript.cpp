/*
 * Reads a script of timed input and feeds it to the game frame by frame. Load checks the path and
 * passes the text to Parse, which builds a list of events whose frames never decrease. DeliverUpTo
 * walks that list once from front to back: pointer events go to the caller's function, keys
 * straight to Input, and clicks become a press and a release at the place the resolver gives.
 * QueueDue is the same walk with points converted to screen pixels. The resolver and the observer
 * are shared by all scripts.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Debug.h"
#include "platform/Screen.h"

namespace rb {
namespace {

// The whole token must be used up, so "12x" fails, as do "-1" and "+1", because from_chars takes
// no sign for an unsigned type. A number too large for 64 bits fails through ec.
bool ParseFrame(const std::string& token, uint64_t& out) {
  auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
  return ec == std::errc() && end == token.data() + token.size();
}

bool ParseCoordinate(const std::string& token, float& out) {
  // strtof accepts "inf", "nan" and hex floats; a script only ever holds plain decimals.
  for (char c : token)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'))
      return false;
  std::istringstream in(token);
  in >> out;
  // The peek catches leftovers such as the second part of "1-2". The stream must be tested first,
  // because peeking at the end of input can itself set the fail state.
  return in && in.peek() == EOF && std::isfinite(out);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string* error) {
  InputScript script;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  uint64_t lastFrame = 0;
  // Captures lineNumber by reference, so the message names the line being read at the time of the
  // call.
  auto refuse = [&](const std::string& why) -> std::optional<InputScript> {
    if (error) *error = "input script line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    // A '#' starts a comment even inside a word, unlike in DataNode, so a click target cannot
    // contain one.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream fields(line);
    std::vector<std::string> tokens;
    for (std::string t; fields >> t;) tokens.push_back(t);
    if (tokens.empty()) continue;
    // Keys and clicks have three fields and are handled before the four-field check for pointer
    // events. Two fields are enough to enter here, so "5 key" gets the message about the key and
    // click forms.
    if (tokens.size() >= 2 && (tokens[1] == "key" || tokens[1] == "click")) {
      ScriptedPointer e;
      e.line = lineNumber;
      if (!ParseFrame(tokens[0], e.frame))
        return refuse("frame '" + tokens[0] + "' is not a whole number of 0 or more");
      // Equal frames are allowed and keep their order in the file. DeliverUpTo depends on this
      // order, since it stops at the first event that is not yet due.
      if (e.frame < lastFrame)
        return refuse("frame " + tokens[0] + " comes after frame " + std::to_string(lastFrame) +
                      "; frames must not decrease");
      if (tokens.size() != 3)
        return refuse("expected 'FRAME key back' or 'FRAME click NAME' in '" + line + "'");
      if (tokens[1] == "click") {
        e.action = ScriptedPointer::Action::Click;
        e.target = tokens[2];
      } else if (tokens[2] == "back" || tokens[2] == "escape") {
        e.action = ScriptedPointer::Action::Key;
        e.key = KeyCode::Escape;
      } else {
        return refuse("unknown key '" + tokens[2] + "' (use back)");
      }
      lastFrame = e.frame;
      script.events_.push_back(e);
      continue;
    }
    if (tokens.size() != 4)
      return refuse("expected 'FRAME down|move|up X Y', found " + std::to_string(tokens.size()) +
                    " fields in '" + line + "'");
    ScriptedPointer e;
    e.line = lineNumber;
    if (!ParseFrame(tokens[0], e.frame))
      return refuse("frame '" + tokens[0] + "' is not a whole number of 0 or more");
    if (e.frame < lastFrame)
      return refuse("frame " + tokens[0] + " comes after frame " + std::to_string(lastFrame) +
                    "; frames must not decrease");
    if (tokens[1] == "down")
      e.kind = PointerEventKind::Down;
    else if (tokens[1] == "move")
      e.kind = PointerEventKind::Move;
    else if (tokens[1] == "up")
      e.kind = PointerEventKind::Up;
    else
      return refuse("unknown pointer event '" + tokens[1] + "' (use down, move or up)");
    if (!ParseCoordinate(tokens[2], e.reference.x) || !ParseCoordinate(tokens[3], e.reference.y))
      return refuse("coordinates '" + tokens[2] + " " + tokens[3] + "' are not numbers");
    // The edges belong to the screen: 0 and the full reference width or height are accepted.
    if (e.reference.x < 0 || e.reference.x > Screen::kReferenceWidth || e.reference.y < 0 ||
        e.reference.y > Screen::kReferenceHeight)
      return refuse("point (" + tokens[2] + ", " + tokens[3] + ") lies outside the " +
                    std::to_string(Screen::kReferenceWidth) + " x " +
                    std::to_string(Screen::kReferenceHeight) + " reference screen");
    lastFrame = e.frame;
    script.events_.push_back(e);
  }
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
  // Only a regular file: a folder would read as an empty script, a FIFO would block the start.
  std::error_code ec;
  // The overload with an error code does not throw; a path that is not found gives a status for
  // which exists is false.
  const auto status = std::filesystem::status(path, ec);
  const char* notAFile = !std::filesystem::exists(status)            ? "there is no such file"
                         : std::filesystem::is_directory(status)     ? "it is a folder, not a file"
                         : !std::filesystem::is_regular_file(status) ? "it is not a regular file"
                                                                     : nullptr;
  std::ifstream file;
  if (!notAFile) file.open(path, std::ios::binary);
  if (notAFile || !file) {
    if (error) *error = "input script " + path + ": " + (notAFile ? notAFile : "cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string why;
  auto script = Parse(text.str(), &why);
  // Parse knows only the line, so the path is put in front here.
  if (!script && error) *error = path + ": " + why;
  return script;
}

// A static inside the function is built on first use, so a resolver can be set before this file's
// own globals would be ready.
InputScript::Resolver& InputScript::ClickResolver() {
  static Resolver resolver;
  return resolver;
}

void InputScript::SetClickResolver(Resolver resolver) {
  ClickResolver() = std::move(resolver);
}

InputScript::Observer& InputScript::EventObserver() {
  static Observer observer;
  return observer;
}

void InputScript::SetObserver(Observer observer) {
  EventObserver() = std::move(observer);
}

// Reference points have y running down from the top, while Input wants it running up from the
// bottom. Reference (0, 0) therefore becomes (0, Screen::height()), the top-left corner.
Vector2 InputScript::ReferenceToScreen(Vector2 reference) {
  float sx = float(Screen::width()) / Screen::kReferenceWidth;
  float sy = float(Screen::height()) / Screen::kReferenceHeight;
  return {reference.x * sx, (Screen::kReferenceHeight - reference.y) * sy};
}

void InputScript::QueueDue(uint64_t frame) {
  DeliverUpTo(frame, [](const ScriptedPointer& e) {
    Input::QueuePointer(e.kind, ReferenceToScreen(e.reference));
  });
}

void InputScript::DeliverUpTo(uint64_t frame,
                              const std::function<void(const ScriptedPointer&)>& deliver) {
  // Events of earlier frames are due as well, so a skipped frame loses nothing. With events at 3,
  // 5 and 5, a first call with frame 5 delivers all three, and a later call with any frame
  // delivers none of them again.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const ScriptedPointer& e = events_[next_++];
    // The observer sees the event as written in the script: a click arrives once with its target
    // name, before it is resolved and even if no button is found.
    if (const Observer& observe = EventObserver()) observe(e);
    switch (e.action) {
      case ScriptedPointer::Action::Pointer:
        deliver(e);
        break;
      case ScriptedPointer::Action::Key:
        Input::QueueKey(e.key);
        break;
      case ScriptedPointer::Action::Click: {
        // The name is looked up only when the click is due, so the resolver can answer for the
        // screen as it is at that moment. Without a resolver, each click ends in the warning
        // below.
        std::optional<Vector2> at = ClickResolver() ? ClickResolver()(e.target) : std::nullopt;
        if (!at) {
          Debug::LogWarning("input script line " + std::to_string(e.line) + ": click " + e.target +
                            ": no visible button of that name; the script goes on");
          break;
        }
        // The copy turns the click into a plain pointer event, so the caller's function handles it
        // like any other point in reference pixels. When both halves are queued to Input, the
        // release takes effect a frame after the press, because Input applies at most one of them
        // per frame.
        ScriptedPointer press = e;
        press.action = ScriptedPointer::Action::Pointer;
        press.reference = *at;
        press.kind = PointerEventKind::Down;
        deliver(press);
        press.kind = PointerEventKind::Up;
        deliver(press);
        break;
      }
    }
  }
}

}  // namespace rb
