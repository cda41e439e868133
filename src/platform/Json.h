// JSON for saved documents and content: ordered objects, so records write their fields in
// declaration order; 64-bit integers stay exact.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace rb {

using Json = nlohmann::ordered_json;

// Parses text; on failure logs one line naming `context` and returns nothing.
std::optional<Json> ParseJson(const std::string& text, const std::string& context);
// Compact text, the form documents are stored in.
std::string DumpJson(const Json& json);

}  // namespace rb
