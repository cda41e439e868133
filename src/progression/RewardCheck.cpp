// Reward content checks against the item catalogue.
#include "progression/RewardCheck.h"

#include "platform/Debug.h"
#include "player/ItemDatabase.h"

namespace rb {

// Vets reward claims against the item catalogue, so that bad content is logged and dropped at its
// source.
bool CheckRewardClaim(const ItemClaim& claim, const std::string& where, const std::string& leftOut,
                      bool allowEmpty) {
  std::string why;
  // The first failing test gives the reason. The id is looked up for positive amounts only, so an
  // accepted amount of 0 may carry an unknown id.
  if (claim.amount < 0)
    why = "negative amount " + std::to_string(claim.amount);
  else if (claim.amount == 0 && !allowEmpty)
    why = "amount 0";
  else if (claim.amount > 0 && !ItemDatabase::Constains(claim.id))
    why = "unknown item id " + std::to_string(claim.id);
  if (why.empty()) return true;
  Debug::LogError(where + ": " + why + "; " + leftOut);
  return false;
}

std::vector<ItemClaim> KeepGrantableClaims(const std::vector<ItemClaim>& claims,
                                           const std::string& where) {
  std::vector<ItemClaim> kept;
  kept.reserve(claims.size());
  // The index goes into the logged place, so the third claim of a list reads as where[2].
  for (size_t i = 0; i < claims.size(); ++i)
    if (CheckRewardClaim(claims[i], where + "[" + std::to_string(i) + "]", "claim left out"))
      kept.push_back(claims[i]);
  return kept;
}

}  // namespace rb
