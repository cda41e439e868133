// The progression features' links into the player data.
#include "progression/Progression.h"

#include "player/PlayerLinks.h"
#include "progression/DailyMissions.h"
#include "progression/RoyalPass.h"

namespace rb {

void RegisterProgression() {
  PlayerLinks::dailyMissionsAfterLoad = [](DailyMissionSave& save) {
    DailyMissions::UpDateAfterLoad(save);
  };
  PlayerLinks::royalPassAfterLoad = [](RoyalPassSave& save) { RoyalPass::UpDateAfterLoad(save); };
}

}  // namespace rb
