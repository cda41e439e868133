// The switchable log: which calls write with which switches, and at what level.
#include "core/Logs.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/LogCapture.h"

namespace rb {
namespace {

using test::LogCapture;
using test::LogSwitches;

TEST(LogsTest, SwitchesAndForcing) {
  struct Case {
    const char* name;
    std::function<void()> call;
    bool writesWhenOff;  // LogEnable false
    LogType type;
  };
  // Plain or explicitly unforced Log and LogError calls obey the switch. Forced calls, the context
  // overload, the format variants, warnings and exceptions write regardless. The cast in the
  // context case selects the overload that takes an object, and shows that a null context still
  // writes.
  const Case cases[] = {
      {"Log", [] { Logs::Log("m"); }, false, LogType::Log},
      {"Log forced", [] { Logs::Log("m", true); }, true, LogType::Log},
      {"Log not forced", [] { Logs::Log("m", false); }, false, LogType::Log},
      {"Log coloured", [] { Logs::Log("m", true, Logs::Color::Red); }, true, LogType::Log},
      {"LogError", [] { Logs::LogError("m"); }, false, LogType::Error},
      {"LogError forced", [] { Logs::LogError("m", true); }, true, LogType::Error},
      {"LogError context", [] { Logs::LogError("m", static_cast<const Object*>(nullptr)); }, true,
       LogType::Error},
      {"LogFormat", [] { Logs::LogFormat("{0}", "m"); }, true, LogType::Log},
      {"LogErrorFormat", [] { Logs::LogErrorFormat("{0}", "m"); }, true, LogType::Error},
      {"LogWarning", [] { Logs::LogWarning("m"); }, true, LogType::Warning},
      {"LogWarningFormat", [] { Logs::LogWarningFormat("{0}", "m"); }, true, LogType::Warning},
      {"LogException", [] { Logs::LogException(std::runtime_error("m")); }, true,
       LogType::Exception},
  };
  for (bool enabled : {false, true}) {
    // The core and observer switches stay off, so the result depends on LogEnable alone. The old
    // values come back at the end of each pass.
    LogSwitches switches(enabled, false, false);
    EXPECT_EQ(Logs::IsEnable(), enabled);
    for (const Case& c : cases) {
      // A new capture for each case means its line count belongs to this one call.
      LogCapture log;
      c.call();
      // With the switch on every case writes; with it off only the marked ones do.
      bool expected = enabled || c.writesWhenOff;
      // An ASSERT rather than an EXPECT, because the code below reads lines[0] and must not run on
      // an empty list.
      ASSERT_EQ(log.lines.size(), expected ? 1u : 0u) << c.name << " enabled=" << enabled;
      if (expected) {
        // Colour never reaches the text outside an editor.
        EXPECT_EQ(log.lines[0].message, "m") << c.name;
        EXPECT_EQ(log.lines[0].type, c.type) << c.name;
      }
    }
  }
}

}  // namespace
}  // namespace rb
