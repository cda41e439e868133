// The classic-mode best score and its saved form.
#include "game/PlayerClassicInfo.h"

#include "core/JsonFields.h"

namespace rb {

// The best only ever rises here: with 12 stored, a level of 9 or 12 changes nothing and 13
// replaces it.
void PlayerClassicInfo::SetCurrentLevel(int level) {
  if (level > maxReachLevel) maxReachLevel = level;
}

std::string PlayerClassicInfo::SaveToJson() const {
  return DumpJson(ToJson(SaveData{maxReachLevel}));
}

void PlayerClassicInfo::LoadFromJson(const std::string& json) {
  // Zeroed before anything is read, so a load that fails leaves 0, not the old best.
  maxReachLevel = 0;
  if (json.empty()) return;
  auto parsed = ParseJson(json, "cik");
  SaveData data;
  if (parsed && FromJson(*parsed, data, "cik")) maxReachLevel = data.mrl;
}

}  // namespace rb
