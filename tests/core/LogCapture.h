// Collects the lines written to rb::Debug while alive, and keeps them off standard error.
#pragma once

#include <string>
#include <vector>

#include "core/Logs.h"
#include "platform/Debug.h"

namespace rb::test {

// Only the text and the level are kept; the sink's second string is dropped.
struct LogLine {
  std::string message;
  LogType type;
};

class LogCapture {
 public:
  LogCapture() {
    Debug::SetConsoleOutput(false);
    // The sink holds this, so the object must stay where it is. That is why copying is deleted,
    // and why the destructor removes the sink before lines goes away.
    sink_ = Debug::AddSink([this](const std::string& message, const std::string&, LogType type) {
      lines.push_back({message, type});
    });
  }
  ~LogCapture() {
    Debug::RemoveSink(sink_);
    Debug::SetConsoleOutput(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (auto& l : lines) out.push_back(l.message);
    return out;
  }
  int Count(const std::string& message) const {
    int n = 0;
    // The comparison adds 0 or 1. It needs the whole message to match, not just a part of it.
    for (auto& l : lines) n += l.message == message;
    return n;
  }
  void Clear() { lines.clear(); }

  // Filled by the sink in the order of writing, so a test may index it directly.
  std::vector<LogLine> lines;

 private:
  int sink_;
};

// Sets the three log switches for one test and puts them back.
class LogSwitches {
 public:
  // The initializer list runs before the body, so the old values are saved before they are
  // overwritten.
  LogSwitches(bool log, bool core, bool observer)
      : saved_{Logs::Settings::LogEnable, Logs::Settings::CoreLogEnable,
               Logs::Settings::ObserverLogEnable} {
    Logs::Settings::LogEnable = log;
    Logs::Settings::CoreLogEnable = core;
    Logs::Settings::ObserverLogEnable = observer;
  }
  ~LogSwitches() {
    Logs::Settings::LogEnable = saved_[0];
    Logs::Settings::CoreLogEnable = saved_[1];
    Logs::Settings::ObserverLogEnable = saved_[2];
  }

 private:
  // Ordered as general, core, observer; the constructor and destructor must agree on this.
  bool saved_[3];
};

}  // namespace rb::test
