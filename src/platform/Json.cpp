// Reading and writing JSON text, with failures turned into log lines instead of exceptions.
#include "platform/Json.h"

#include "platform/Debug.h"

namespace rb {

std::optional<Json> ParseJson(const std::string& text, const std::string& context) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    Debug::LogError(context + ": " + e.what());
    return std::nullopt;
  }
}

std::string DumpJson(const Json& json) {
  try {
    return json.dump();
  } catch (const Json::type_error& e) {
    // Only invalid UTF-8 in a string gets here; keep the document and mark the bad bytes.
    Debug::LogError(std::string("DumpJson: ") + e.what() + "; invalid bytes written as U+FFFD");
    return json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
  }
}

}  // namespace rb
