// The game's switchable log. Logs::Log/LogError write only when their switch (or forceLog) is
// on; the *Format, LogWarning and LogException forwards always write. Everything ends in rb::Debug.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/Format.h"

namespace rb {

class Object;

class Logs {
 public:
  // Build switch name for extra logging; this build compiles none in.
  static constexpr const char* EnableLogsString = "ENABLE_LOGS";

  struct Settings {
    static inline bool LogEnable = false;          // Log and LogError
    static inline bool CoreLogEnable = false;      // lines of the core singletons and the pool
    static inline bool ObserverLogEnable = false;  // event bus debug lines
  };

  enum class Color { Yellow = 0, Red = 1, Green = 2, Blue = 3, Magenta = 4 };

  static bool IsEnable() { return Settings::LogEnable; }

  static void Log(const std::string& msg) { Log(msg, false); }
  static void Log(const std::string& msg, bool forceLog);
  // Colour only shows in an editor; this game has none, so the line is written plain.
  static void Log(const std::string& msg, bool forceLog, Color color);
  static void LogError(const std::string& msg) { LogError(msg, false); }
  static void LogError(const std::string& msg, bool forceLog);

  // Always written. The context object is the one a line is about; it adds nothing to the text.
  static void LogError(const std::string& msg, const Object* context);
  static void LogWarning(const std::string& msg, const Object* context = nullptr);
  static void LogException(const std::exception& e, const Object* context = nullptr);
  template <class... Args>
  static void LogFormat(std::string_view format, const Args&... args) {
    WriteLog(Format(format, args...));
  }
  template <class... Args>
  static void LogFormat(const Object* /*context*/, std::string_view format, const Args&... args) {
    WriteLog(Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(std::string_view format, const Args&... args) {
    WriteError(Format(format, args...));
  }
  template <class... Args>
  static void LogErrorFormat(const Object* /*context*/, std::string_view format,
                             const Args&... args) {
    WriteError(Format(format, args...));
  }
  template <class... Args>
  static void LogWarningFormat(std::string_view format, const Args&... args) {
    LogWarning(Format(format, args...));
  }
  template <class... Args>
  static void LogWarningFormat(const Object* context, std::string_view format,
                               const Args&... args) {
    LogWarning(Format(format, args...), context);
  }

 private:
  static void WriteLog(const std::string& msg);
  static void WriteError(const std::string& msg);
};

}  // namespace rb
