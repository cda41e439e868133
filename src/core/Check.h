// Checks for programmer errors (a slot filled twice, a frame shown before it was built, an
// empty slot called where one was required). The game logs them and plays on; tests install a
// handler that fails the running test. Bad data is not a programmer error: it gets a located
// log line and a safe default instead.
#pragma once

#include <functional>
#include <string>

namespace rb {

class Check {
 public:
  using Handler = std::function<void(const std::string& message)>;

  // Reports a broken rule through the current handler (by default: an error log line
  // "[Check] " + message). Returns false, so callers can write `return Check::Fail(...)`.
  static bool Fail(const std::string& message);
  // Fail(message) unless `condition` holds; returns `condition`.
  static bool That(bool condition, const std::string& message) {
    return condition || Fail(message);
  }

  // Replaces the handler; an empty one puts the logging handler back. Returns the old one.
  static Handler SetHandler(Handler handler);
};

}  // namespace rb
