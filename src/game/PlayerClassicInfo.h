// Classic-mode progress: the best number of turns survived. Saved as {"mrl":N} under "cik".
#pragma once

#include <string>

#include "platform/Json.h"

namespace rb {

class PlayerClassicInfo {
 public:
  int maxReachLevel = 0;

  struct SaveData {
    int mrl = 0;
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v("mrl", self.mrl);
    }
  };

  int MaxReachLevel() const { return maxReachLevel; }
  // Raises the best score when `level` passes it.
  void SetCurrentLevel(int level);

  std::string SaveToJson() const;
  // An empty text, or one that is not the saved object, gives 0.
  void LoadFromJson(const std::string& json);

  // The data asset carries no content of its own.
  void LoadAsset(const Json& /*json*/, const std::string& /*source*/) {}
};

}  // namespace rb
