// The extra modes listed on the mode screen, in stored order.
#pragma once

#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "platform/Json.h"

namespace rb {

struct ModeGame {
  GameMode modeType = GameMode::Classic;
  std::string icon;  // sprite name

  // The enumeration name of the mode ("Classic", "Sort").
  std::string NameMode() const;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("modeType", self.modeType);
    v("icon", self.icon);
  }
};

class ModeData {
 public:
  std::vector<ModeGame> lstModeGame;
  const std::vector<ModeGame>& LstModeGame() const { return lstModeGame; }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("lstModeGame", self.lstModeGame);
  }
};

}  // namespace rb
