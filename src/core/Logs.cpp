// The switchable game log over rb::Debug.
#include "core/Logs.h"

#include "platform/Debug.h"

namespace rb {

// Passes game log lines on to rb::Debug. The overloads taking forceLog drop a line unless it is
// forced or LogEnable is on; those taking a context object, and the Write pair behind the format
// templates, check no switch.
void Logs::Log(const std::string& msg, bool forceLog) {
  if (forceLog || Settings::LogEnable) Debug::Log(msg);
}

void Logs::Log(const std::string& msg, bool forceLog, Color /*color*/) {
  if (forceLog || Settings::LogEnable) Debug::Log(msg);
}

void Logs::LogError(const std::string& msg, bool forceLog) {
  if (forceLog || Settings::LogEnable) Debug::LogError(msg);
}

void Logs::LogError(const std::string& msg, const Object* /*context*/) {
  Debug::LogError(msg);
}
void Logs::LogWarning(const std::string& msg, const Object* /*context*/) {
  Debug::LogWarning(msg);
}
void Logs::LogException(const std::exception& e, const Object* /*context*/) {
  // Only the what() text is passed on, not the exception's type.
  Debug::LogException(e.what());
}
void Logs::WriteLog(const std::string& msg) {
  Debug::Log(msg);
}
void Logs::WriteError(const std::string& msg) {
  Debug::LogError(msg);
}

}  // namespace rb
