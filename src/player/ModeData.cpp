// Mode names for the mode list.
#include "player/ModeData.h"

namespace rb {

std::string ModeGame::NameMode() const {
  switch (modeType) {
    case GameMode::Normal:
      return "Normal";
    case GameMode::Classic:
      return "Classic";
    case GameMode::Merge:
      return "Merge";
    case GameMode::Sort:
      return "Sort";
  }
  return std::to_string(static_cast<int>(modeType));
}

}  // namespace rb
