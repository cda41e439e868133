// Runs a shell command from a test and returns its wait status (read with WIFEXITED and
// WEXITSTATUS), on the native build and under node alike.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

// Skips a test where the browser build (run under node) lacks what it needs: processes made with
// fork(), file locks between processes, FIFOs. `why` completes "the browser build ...".
#ifdef __EMSCRIPTEN__
#define REBOUND_SKIP_IN_BROWSER_BUILD(why) GTEST_SKIP() << "the browser build " why
#else
#define REBOUND_SKIP_IN_BROWSER_BUILD(why) static_cast<void>(0)
#endif

namespace rb::test {

inline int RunShell(const std::string& command) {
#ifdef __EMSCRIPTEN__
  // The browser build's C library starts no processes: node starts the shell for it.
  // (JavaScript inside, kept as written)
  // clang-format off
  return EM_ASM_INT(
      {
        const r = require('child_process').spawnSync('/bin/sh', ['-c', UTF8ToString($0)],
                                                     {stdio: 'inherit'});
        return r.status === null ? 0x7f : (r.status << 8);
      },
      command.c_str());
  // clang-format on
#else
  return std::system(command.c_str());
#endif
}

}  // namespace rb::test
