// The daily mission record's start-up hook; the daily refresh itself belongs to the missions.
#include "player/DailyMissionSave.h"

namespace rb {

void DailyMissionSave::UpDateAfterLoad() {}

}  // namespace rb
