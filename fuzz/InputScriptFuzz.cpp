// The input script reader: any text is a script or a refusal with its line, never a crash.
#include "FuzzSupport.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rb::fuzz::QuietLog();
  std::string why;
  auto script = rb::InputScript::Parse(rb::fuzz::Text(data, size), &why);
  if (!script && why.empty()) rb::fuzz::Broken("a refused script without a reason");
  return 0;
}
