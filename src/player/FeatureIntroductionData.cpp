// Reading the feature introductions.
#include "player/FeatureIntroductionData.h"

#include "core/JsonFields.h"
#include "platform/Debug.h"

namespace rb {

// The result points into data, so it must not be kept across a LoadAsset, which clears the list.
const FeatureIntroductionInfo* FeatureIntroductionData::GetData(int level) const {
  for (const FeatureIntroductionInfo& info : data)
    if (info.level == level) return &info;
  return nullptr;
}

void FeatureIntroductionData::LoadAsset(const Json& json, const std::string& source) {
  // Cleared ahead of the checks: a document without a usable list leaves no entries from an
  // earlier load.
  data.clear();
  auto list = json.is_object() ? json.find("data") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    Debug::LogWarning("[Tutorial] " + source + ": no list \"data\"; no introductions");
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    // Counts entries as they stand in the source, skipped ones included: after data[0] is left
    // out, the next warning still says data[1].
    const std::string where = source + ": data[" + std::to_string(i) + "]";
    FeatureIntroductionInfo info;
    if (!FromJson((*list)[i], info, where)) continue;
    if (info.icon.empty() || info.description.empty()) {
      Debug::LogWarning("[Tutorial] " + where +
                        ": an introduction needs an icon and a "
                        "description; it is left out");
      continue;
    }
    data.push_back(std::move(info));
  }
}

}  // namespace rb
