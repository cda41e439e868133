/*
 * Sends a failed check to the installed handler, or to the error log when none is set, and returns
 * false so callers can pass the failure on.
 */
#include "core/Check.h"

#include "platform/Debug.h"

namespace rb {
namespace {

Check::Handler& CurrentHandler() {
  static Check::Handler handler;
  return handler;
}

}  // namespace

bool Check::Fail(const std::string& message) {
  if (const Handler& h = CurrentHandler()) {
    h(message);
  } else {
    Debug::LogError("[Check] " + message);
  }
  return false;
}

Check::Handler Check::SetHandler(Handler handler) {
  // The old handler is handed back so that a caller can restore it later.
  Handler old = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return old;
}

}  // namespace rb
