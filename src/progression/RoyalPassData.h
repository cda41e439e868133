// The royal pass track: levels with a cumulative brick threshold and a reward on each line.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "player/ItemClaim.h"

namespace rb {

struct levelRoyalPass {
  int level = 0;   // the number shown
  int amount = 0;  // bricks needed in the season, cumulative
  ItemClaim itemClaimFree;
  ItemClaim itemClaimRoyal;  // amount 0: the royal line has nothing at this level

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("level", self.level);
    v("amount", self.amount);
    v("itemClaimFree", self.itemClaimFree);
    v("itemClaimRoyal", self.itemClaimRoyal);
  }
};

class RoyalPassData {
 public:
  std::vector<levelRoyalPass> lstRoyalPass;  // increasing level and amount, amounts positive

  const std::vector<levelRoyalPass>& LstRoyalPass() const { return lstRoyalPass; }

  // The level number of the last track level reached with `amount` bricks; 0 before the first.
  int GetLevelCanClaim(int amount) const;
  // The first track level not reached yet, or the last one when all are; null on an empty
  // track.
  const levelRoyalPass* GetCurLevelData(int amount) const;
  // The track level with that number, or null.
  const levelRoyalPass* Find(int level) const;

  // Track levels that break the order, have no positive threshold, or whose rewards name no
  // catalogue item or a negative amount are left out, one located error line each.
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
