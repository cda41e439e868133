// rebound: the desktop game (and, built with Emscripten, the same game in a web page).
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopGame.h"
#include "Options.h"
#include "core/Format.h"
#ifdef __EMSCRIPTEN__
#include "BrowserMain.h"
#endif
#include "platform/World.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  rb::app::Options options;
  std::string error;
  // A bad argument wins over --help and --version: the message goes to stderr and the exit code is
  // 2.
  if (!rb::app::ParseOptions(args, options, error)) {
    std::fprintf(stderr, "rebound: %s\n", rb::Printable(error).c_str());
    return 2;
  }
  // Help comes before the version if both are given, and either one ends the program before a game
  // is created.
  if (options.help) {
    std::printf("%s", rb::app::UsageText().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("rebound %s\n", rb::Application::version().c_str());
    return 0;
  }
#ifdef __EMSCRIPTEN__
  return rb::app::RunInBrowser(std::move(options));
#else
  return rb::app::DesktopGame(options).Run();
#endif
}
