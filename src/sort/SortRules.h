// The rules of the tube puzzle that do not depend on the scene: how many pieces a tube holds,
// where a piece may land and when a tube is done. The tubes, the solver and the checks share them.
#pragma once

#include <vector>

namespace rb {

struct SortRules {
  static constexpr int kTubeCapacity = 4;

  // A lifted piece of `pieceId` may land on a tube holding `count` pieces whose top piece is
  // `topId`: on an empty tube, or on its own colour when there is room.
  static constexpr bool CanDrop(int pieceId, int count, int topId) {
    return count == 0 || (count < kTubeCapacity && topId == pieceId);
  }

  // Empty, or exactly four pieces of one colour.
  static bool IsFinished(const std::vector<int>& ids) {
    if (ids.empty()) return true;
    if (static_cast<int>(ids.size()) != kTubeCapacity) return false;
    for (int id : ids)
      if (id != ids.front()) return false;
    return true;
  }
};

}  // namespace rb
