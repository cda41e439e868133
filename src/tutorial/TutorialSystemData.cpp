// The saved form of tutorial progress.
#include "tutorial/TutorialSystemData.h"

#include "core/JsonFields.h"

namespace rb {

// Each flag travels through one SaveData field, and LoadFromJson repeats the same pairs. A new
// flag needs a line in both methods, or it does not survive a save and load.
std::string TutorialSystemData::SaveToJson() const {
  SaveData data;
  data.fpb = finishPowerupBomb;
  data.fpr = finishPowerupRemoveBottom;
  data.fpm = finishPowerupMoreBall;
  data.fps = finishPowerupShield;
  data.fpu = finishPowerupUndo;
  data.fhm = finishHandMove;
  data.fcm = finishClassicMode;
  data.fbt = finishBooster;
  return DumpJson(ToJson(data));
}

void TutorialSystemData::LoadFromJson(const std::string& json) {
  SaveData data;
  if (!json.empty()) {
    auto parsed = ParseJson(json, "tutk");
    // Empty or unparsable text leaves the defaults in data. When FromJson fails, data is reset as
    // a whole, so no half-read mix reaches the flags.
    if (parsed && !FromJson(*parsed, data, "tutk")) data = SaveData{};
  }
  finishPowerupBomb = data.fpb;
  finishPowerupRemoveBottom = data.fpr;
  finishPowerupMoreBall = data.fpm;
  finishPowerupShield = data.fps;
  finishPowerupUndo = data.fpu;
  finishHandMove = data.fhm;
  finishClassicMode = data.fcm;
  finishBooster = data.fbt;
}

}  // namespace rb
