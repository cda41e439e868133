// The fuzz targets' shared helpers.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Debug.h"

namespace rb::fuzz {

void QuietLog() {
  // The static's initializer runs on the first call alone, so later inputs in the same process
  // skip the switch.
  static const bool once = [] {
    Debug::SetConsoleOutput(false);
    return true;
  }();
  (void)once;
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace rb::fuzz
