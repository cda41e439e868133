/*
 * Sends each log line to standard error, when the console is on, and then to the registered sinks.
 * The four level methods are thin wrappers round Write, and one function-local state holds the
 * sinks, the next id and both flags.
 */
#include "platform/Debug.h"

#include <cstdio>
#include <map>

namespace rb {
namespace {

struct LogState {
  std::map<int, Debug::Sink> sinks;
  int nextId = 1;
  bool console = true;
  bool writing = false;  // a sink that logs must not recurse forever
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Label(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Exception:
      return "exception";
    case LogType::Log:
      break;
  }
  return "log";
}

}  // namespace

void Debug::Write(LogType type, const std::string& message) {
  LogState& s = State();
  if (s.console) std::fprintf(stderr, "[%s] %s\n", Label(type), message.c_str());
  // A line logged from inside a sink has reached the console by now, but goes to no sink.
  if (s.writing) return;
  s.writing = true;
  // Copy: a sink may remove itself.
  auto sinks = s.sinks;
  // Runs in ascending id, so in the order added; a sink removed during this loop still gets the
  // current line.
  for (auto& [id, sink] : sinks) sink(message, "", type);
  s.writing = false;
}

void Debug::Log(const std::string& message) {
  Write(LogType::Log, message);
}
void Debug::LogWarning(const std::string& message) {
  Write(LogType::Warning, message);
}
void Debug::LogError(const std::string& message) {
  Write(LogType::Error, message);
}
void Debug::LogException(const std::string& message) {
  Write(LogType::Exception, message);
}

int Debug::AddSink(Sink sink) {
  LogState& s = State();
  int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

// An unknown or already removed id changes nothing.
void Debug::RemoveSink(int id) {
  State().sinks.erase(id);
}
void Debug::SetConsoleOutput(bool on) {
  State().console = on;
}

}  // namespace rb
