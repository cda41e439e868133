// The saved form of sort-mode progress.
#include "sort/BrickSortModeData.h"

#include "core/JsonFields.h"

namespace rb {

std::string BrickSortModeData::SaveToJson() const {
  SaveData data;
  data.SetData(ul);
  return DumpJson(ToJson(data));
}

void BrickSortModeData::LoadFromJson(const std::string& json) {
  ul = 0;
  if (json.empty()) return;
  auto parsed = ParseJson(json, "smk");
  SaveData data;
  if (parsed && FromJson(*parsed, data, "smk")) ul = data.LevelUnlocked();
}

}  // namespace rb
