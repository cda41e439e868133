/*
 * Registers a log sink that labels and stores messages while console output is off. Print() writes
 * the stored lines to stderr; without it they are dropped on destruction.
 */
#include "HeldLog.h"

#include <cstdio>

#include "core/Format.h"
#include "platform/Debug.h"

namespace rb::sim {

HeldLog::HeldLog() {
  Debug::SetConsoleOutput(false);
  sink_ = Debug::AddSink([this](const std::string& message, const std::string&, LogType type) {
    const char* label = type == LogType::Log       ? "log"
                        : type == LogType::Warning ? "warning"
                                                   : "error";
    lines_.push_back("[" + std::string(label) + "] " + message);
  });
}

HeldLog::~HeldLog() {
  // The sink's lambda holds this, so it is removed before lines_ is destroyed.
  Debug::RemoveSink(sink_);
  Debug::SetConsoleOutput(true);
}

void HeldLog::Print() const {
  for (const std::string& line : lines_) std::fprintf(stderr, "%s\n", Printable(line).c_str());
}

}  // namespace rb::sim
