/*
 * Reads the sort mode's sprite names from JSON and looks them up by colour id. Loading a JSON
 * object replaces both lists, and a lookup answers null both for an index outside its list and for
 * an empty name, so callers have one case to test.
 */
#include "sort/SortDataBrickSprite.h"

#include "platform/Debug.h"

namespace rb {
namespace {

const std::string* At(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}

std::vector<std::string> ReadNames(const Json& json, const char* field, const std::string& source) {
  std::vector<std::string> out;
  auto it = json.find(field);
  if (it == json.end()) return out;
  if (!it->is_array()) {
    Debug::LogError(source + ": " + field + " is not a list");
    return out;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& entry = (*it)[i];
    if (entry.is_string()) {
      out.push_back(entry.get<std::string>());
    } else {
      Debug::LogError(source + ": " + field + "[" + std::to_string(i) + "] is not a sprite name");
      // The empty name holds the place, so later names keep their colour id: in ["a", 5, "c"] the
      // "c" stays at index 2, and index 1 reads as no sprite.
      out.emplace_back();
    }
  }
  return out;
}

}  // namespace

const std::string* SortDataBrickSprite::GetSprite(int index) const {
  const std::string* name = At(spr, index);
  return name && !name->empty() ? name : nullptr;
}

const std::string* SortDataBrickSprite::GetSymbol(int index) const {
  const std::string* name = At(symbols, index);
  return name && !name->empty() ? name : nullptr;
}

void SortDataBrickSprite::LoadAsset(const Json& json, const std::string& source) {
  if (!json.is_object()) {
    Debug::LogError(source + ": the sort sprites are not an object");
    return;
  }
  // A missing or non-string tubeSprite keeps the name already held, while a missing list below
  // becomes empty.
  if (auto it = json.find("tubeSprite"); it != json.end() && it->is_string())
    tubeSprite = it->get<std::string>();
  spr = ReadNames(json, "spr", source);
  symbols = ReadNames(json, "symbols", source);
}

}  // namespace rb
