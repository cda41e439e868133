// The engine log: every line the game writes ends here. Sinks receive each line; the default
// sink prints to standard error. Tests and the developer console add their own sinks.
#pragma once

#include <functional>
#include <string>

namespace rb {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Debug {
 public:
  using Sink =
      std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogException(const std::string& message);
  static void Write(LogType type, const std::string& message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Switches the standard-error sink (the headless tools keep their output clean with it).
  static void SetConsoleOutput(bool on);
};

}  // namespace rb
