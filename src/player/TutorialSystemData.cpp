// The saved form of tutorial progress, and the introductions' asset.
#include "player/TutorialSystemData.h"

#include "core/DataAsset.h"
#include "core/JsonFields.h"
#include "player/FeatureIntroductionData.h"

namespace rb {
namespace {

// The members SaveData writes, to tell them from members a later version added.
Json KnownMembers() {
  // Taken from a default SaveData, so the names follow its fields and need no second list.
  return ToJson(TutorialSystemData::SaveData{});
}

}  // namespace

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
  Json out = ToJson(data);
  // Members kept by the last load are written back, but the current fields win when a name appears
  // in both.
  for (auto& [key, value] : unknownMembers_.items())
    if (!out.contains(key)) out[key] = value;
  return DumpJson(out);
}

void TutorialSystemData::LoadFromJson(const std::string& json) {
  SaveData data;
  // Cleared first, so members from an earlier load cannot leak into the next save.
  unknownMembers_ = Json::object();
  if (!json.empty()) {
    auto parsed = ParseJson(json, "tutk");
    // A failed read may have filled some fields already, so all of them return to defaults
    // together. The unknown members are still collected below.
    if (parsed && !FromJson(*parsed, data, "tutk")) data = SaveData{};
    if (parsed && parsed->is_object()) {
      const Json known = KnownMembers();
      for (auto& [key, value] : parsed->items())
        if (!known.contains(key)) unknownMembers_[key] = value;
    }
  }
  // These run on every path: an empty or unparsable text resets the flags to SaveData's defaults
  // instead of keeping the current ones.
  finishPowerupBomb = data.fpb;
  finishPowerupRemoveBottom = data.fpr;
  finishPowerupMoreBall = data.fpm;
  finishPowerupShield = data.fps;
  finishPowerupUndo = data.fpu;
  finishHandMove = data.fhm;
  finishClassicMode = data.fcm;
  finishBooster = data.fbt;
}

FeatureIntroductionData* TutorialSystemData::FeatureIntroduction() {
  // Loaded on first use and then kept; while the result is null, each call tries again.
  if (!introductions_)
    introductions_ = LoadDataAsset<FeatureIntroductionData>(featureIntroductionData);
  return introductions_.get();
}

void TutorialSystemData::SetFeatureIntroduction(std::shared_ptr<FeatureIntroductionData> data) {
  // Passing null drops the held data, so the next FeatureIntroduction() loads the named asset.
  introductions_ = std::move(data);
}

void TutorialSystemData::LoadAsset(const Json& json, const std::string& source) {
  if (!json.is_object()) return;
  // A missing key keeps the current name. A new name matters only until the introductions are
  // loaded, since they are then held.
  if (auto it = json.find("featureIntroductionData"); it != json.end()) {
    if (it->is_string())
      featureIntroductionData = it->get<std::string>();
    else
      Debug::LogWarning("[Tutorial] " + source +
                        ": featureIntroductionData: expected an asset name; keeping the default");
  }
}

}  // namespace rb
