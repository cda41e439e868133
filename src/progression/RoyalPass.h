// The royal pass rules over the profile's RoyalPassSave and the track: seasons, brick points,
// cell statuses, claiming one cell or everything, and what the home widget shows.
#pragma once

#include <optional>
#include <vector>

#include "core/EventKey.h"
#include "player/ItemClaim.h"
#include "player/RoyalPassSave.h"
#include "progression/RoyalPassData.h"

namespace rb {

class Inventory;

class RoyalPass {
 public:
  static constexpr int kSeasonDays = 21;    // a season lasts more than this many whole days
  static constexpr int kSpecialLevel = 20;  // the royal cell of this track level is special
  static constexpr int kSpecialAmount = 3;  // ... and offers 3 of the season's drawn item

  // ViewLevelRoyalPassPart.Status
  enum Status { Locked = 0, Claimable = 1, Claimed = 2, InProgress = 3 };

  // The profile's record and the shipped track; null without player data.
  static RoyalPassSave* Save();
  static const RoyalPassData& Data();

  // Start-up: a season that began more than 21 whole days ago is reset; a season start in the
  // future (the clock was set back) is taken as now, keeping the bricks and claims. Then the
  // brick counter listens to QuestUpdateValue for the rest of the run.
  static void UpDateAfterLoad(RoyalPassSave& save);
  // One point per broken brick; a newly reached track level lights the badge.
  static void UpdateBricks(RoyalPassSave& save, const RoyalPassData& data,
                           const EventKey::QuestUpdateValue& quest);

  static int GetSession();  // the shown season number minus one
  static int CellStatus(const RoyalPassSave& save, const RoyalPassData& data,
                        const levelRoyalPass& row, TypeRoyalPass line);
  // What a cell offers: the configured reward, except the special royal cell.
  static ItemClaim CellReward(const RoyalPassSave& save, const levelRoyalPass& row,
                              TypeRoyalPass line);

  // Claims one cell in status 1: recorded, granted, ClaimRoyalPass dispatched. The granted
  // reward, or nothing when the cell is not claimable.
  static std::optional<ItemClaim> Claim(RoyalPassSave& save, const RoyalPassData& data,
                                        Inventory& inventory, int level, TypeRoyalPass line);
  // Claims every cell in status 1, row by row, free before royal; equal items summed in first
  // occurrence order. Empty royal cells are recorded but add nothing. ClaimRoyalPass is
  // dispatched either way.
  static std::vector<ItemClaim> ClaimAll(RoyalPassSave& save, const RoyalPassData& data,
                                         Inventory& inventory);

  // What the home widget describes: look 1 when a reached level waits to be claimed (or every
  // level is reached), else 0; `level` is the level its texts describe, null to leave them.
  struct HomeView {
    int look = 0;
    const levelRoyalPass* level = nullptr;
  };
  static HomeView HomeState(const RoyalPassSave& save, const RoyalPassData& data);
  // amountBrick / amount, 1 when amount is 0 (or less).
  static float Progress(int amountBrick, int amount);

 private:
  static void OnQuestUpdateValue(EventKey::QuestUpdateValue quest);
};

}  // namespace rb
