// Reading and walking the royal pass track.
#include "progression/RoyalPassData.h"

#include "core/JsonFields.h"
#include "platform/Debug.h"
#include "progression/RewardCheck.h"

namespace rb {

namespace {

// Loads the royal pass track from JSON and answers lookups by brick count or level number. Loading
// keeps only entries that continue a strictly rising order, and the brick lookups depend on that
// order to stop early. The lookups return pointers into the track's vector, so they must not be
// held across another load.
struct RoyalPassContent {
  std::vector<levelRoyalPass> lstRoyalPass;
  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("lstRoyalPass", self.lstRoyalPass);
  }
};

}  // namespace

int RoyalPassData::GetLevelCanClaim(int amount) const {
  int reached = 0;
  for (const auto& level : lstRoyalPass) {
    // Meeting a threshold exactly counts as reached: with 10, 20 and 30, a count of 20 gives the
    // second level.
    if (level.amount > amount) break;
    reached = level.level;
  }
  return reached;
}

const levelRoyalPass* RoyalPassData::GetCurLevelData(int amount) const {
  const levelRoyalPass* current = nullptr;
  for (const auto& level : lstRoyalPass) {
    // Set before the test, so the loop ends on the first unreached level. With 10, 20 and 30, a
    // count of 20 gives the third level, and so does any count from 30 up.
    current = &level;
    if (level.amount > amount) break;
  }
  return current;
}

const levelRoyalPass* RoyalPassData::Find(int level) const {
  for (const auto& entry : lstRoyalPass)
    if (entry.level == level) return &entry;
  return nullptr;
}

void RoyalPassData::LoadAsset(const Json& json, const std::string& source) {
  RoyalPassContent content;
  // Returns before the clear, so a failed read keeps the track loaded earlier.
  if (!FromJson(json, content, source)) return;
  lstRoyalPass.clear();
  for (size_t i = 0; i < content.lstRoyalPass.size(); ++i) {
    const levelRoyalPass& entry = content.lstRoyalPass[i];
    const std::string where = source + ": lstRoyalPass[" + std::to_string(i) + "]";
    const std::string leftOut = "track level left out";
    if (entry.amount <= 0) {
      Debug::LogError(where + ": threshold " + std::to_string(entry.amount) + " is not positive; " +
                      leftOut);
      continue;
    }
    // Compared with the last entry kept, not the last one read. After level 3 at 30 bricks, level
    // 4 at 25 is dropped, and level 5 at 40 is still accepted.
    if (!lstRoyalPass.empty() &&
        (entry.level <= lstRoyalPass.back().level || entry.amount <= lstRoyalPass.back().amount)) {
      Debug::LogError(where + ": level " + std::to_string(entry.level) + " at " +
                      std::to_string(entry.amount) + " bricks does not follow level " +
                      std::to_string(lstRoyalPass.back().level) + " at " +
                      std::to_string(lstRoyalPass.back().amount) + " bricks; " + leftOut);
      continue;
    }
    // Only the royal reward may have amount 0. A bad free reward ends the test, so an entry logs
    // one error even if both are bad.
    if (!CheckRewardClaim(entry.itemClaimFree, where + ".itemClaimFree", leftOut) ||
        !CheckRewardClaim(entry.itemClaimRoyal, where + ".itemClaimRoyal", leftOut, true))
      continue;
    lstRoyalPass.push_back(entry);
  }
}

}  // namespace rb
