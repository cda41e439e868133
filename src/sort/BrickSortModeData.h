// Sort-mode progress: the level being played (per run) and the highest unlocked level (saved
// as {"lu":N} under "smk").
#pragma once

#include <string>

#include "platform/Json.h"

namespace rb {

class BrickSortModeData {
 public:
  int lv = 0;  // current level index; never saved
  int ul = 0;  // highest unlocked level index

  struct SaveData {
    int lu = 0;
    int LevelUnlocked() const { return lu; }
    void SetData(int maxReachLevel) { lu = maxReachLevel; }
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v("lu", self.lu);
    }
  };

  int CurrentLevel() const { return lv; }
  int UnlockLevel() const { return ul; }

  std::string SaveToJson() const;
  // An empty text means nothing unlocked yet; an unreadable one reads as 0.
  void LoadFromJson(const std::string& json);

  void LoadAsset(const Json& /*json*/, const std::string& /*source*/) {}
};

}  // namespace rb
