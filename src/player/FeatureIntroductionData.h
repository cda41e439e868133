// The one-page introductions some levels open with: a level index, a picture and a line of
// text each, in stored order (data/FeatureIntroductionData.json).
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"

namespace rb {

class FeatureIntroductionInfo {
 public:
  int level = 0;     // 0-based, the profile's cLevel scale
  std::string icon;  // sprite name of the picture
  std::string description;

  int Level() const { return level; }
  const std::string& Icon() const { return icon; }
  const std::string& Description() const { return description; }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("level", self.level);
    v("icon", self.icon);
    v("description", self.description);
  }
};

class FeatureIntroductionData {
 public:
  std::vector<FeatureIntroductionInfo> data;

  // The first entry for `level`, or nullptr (the usual case: most levels have none).
  const FeatureIntroductionInfo* GetData(int level) const;

  // {"data": [{"level": 1, "icon": "intro_extra_ball", "description": "..."}, ...]}; an entry
  // without a picture or a text is left out with a line naming it.
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
