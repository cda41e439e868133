// Checks of the rewards that content hands out: every claim names an item of the catalogue and
// no amount is negative. A bad claim costs one log line naming its place.
#pragma once

#include <string>
#include <vector>

#include "player/ItemClaim.h"

namespace rb {

// Whether `claim` can be granted; otherwise logs "<where>: <why>; <leftOut>" as an error.
// `allowEmpty` accepts amount 0 (a cell that offers nothing).
bool CheckRewardClaim(const ItemClaim& claim, const std::string& where, const std::string& leftOut,
                      bool allowEmpty = false);

// Keeps the claims of `claims` that pass, logging each one left out.
std::vector<ItemClaim> KeepGrantableClaims(const std::vector<ItemClaim>& claims,
                                           const std::string& where);

}  // namespace rb
