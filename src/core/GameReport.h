// The one sink for the machine-readable event lines the apps print with --report: frames shown
// and hidden, notices, rewarded videos. Game code emits an event object whose first member is
// "event"; the app that installed a printer adds where it is (the frame number) and prints one
// JSON line. Without a printer nothing is built or printed.
#pragma once

#include <functional>

#include "platform/Json.h"

namespace rb {

class GameReport {
 public:
  using Printer = std::function<void(const Json& event)>;

  // True while a printer is installed: emitters may skip building their event when false.
  static bool IsOn();
  static void Emit(const Json& event);
  // Replaces the printer (empty: reporting off). Returns the old one.
  static Printer SetPrinter(Printer printer);

  // `event` with "frame": frameIndex placed right after "event", as the apps print it.
  static Json WithFrame(const Json& event, uint64_t frameIndex);
};

}  // namespace rb
