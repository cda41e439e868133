/*
 * Keeps one printer for the whole process and hands it each emitted event, or drops the event when
 * none is installed.
 */
#include "core/GameReport.h"

namespace rb {
namespace {

GameReport::Printer& CurrentPrinter() {
  static GameReport::Printer printer;
  return printer;
}

}  // namespace

bool GameReport::IsOn() {
  return static_cast<bool>(CurrentPrinter());
}

void GameReport::Emit(const Json& event) {
  if (const Printer& p = CurrentPrinter()) p(event);
}

GameReport::Printer GameReport::SetPrinter(Printer printer) {
  // Moved out before being overwritten, so the caller can restore it later.
  Printer old = std::move(CurrentPrinter());
  CurrentPrinter() = std::move(printer);
  return old;
}

Json GameReport::WithFrame(const Json& event, uint64_t frameIndex) {
  Json out = Json::object();
  if (event.is_object() && event.contains("event")) out["event"] = event["event"];
  out["frame"] = frameIndex;
  // Skipping both names keeps an event's own "frame" from replacing frameIndex.
  if (event.is_object())
    for (auto& [k, v] : event.items())
      if (k != "event" && k != "frame") out[k] = v;
  return out;
}

}  // namespace rb
