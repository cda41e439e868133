// Collects the log lines written while it lives, so a test can check what was reported.
#pragma once

#include <string>
#include <vector>

#include "platform/Debug.h"

namespace rb {

class LogCapture {
 public:
  LogCapture() {
    id_ = Debug::AddSink([this](const std::string& message, const std::string&, LogType) {
      lines.push_back(message);
    });
  }
  ~LogCapture() { Debug::RemoveSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(const std::string& part) const {
    for (const auto& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

}  // namespace rb
