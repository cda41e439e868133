// Which first-time tutorials the player has finished, saved under "tutk" as eight booleans, and
// the feature introductions the levels open with. Members of a saved "tutk" that this version
// does not know are kept and written back. It sits with the player's data (not with the overlay
// in tutorial/) because the gun, the level flow and the home screen read its flags.
#pragma once

#include <memory>
#include <string>

#include "platform/Json.h"

namespace rb {

class FeatureIntroductionData;

class TutorialSystemData {
 public:
  struct SaveData {
    bool fpb = false, fpr = false, fpm = false, fps = false;
    bool fpu = false, fhm = false, fcm = false, fbt = false;
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v("fpb", self.fpb);
      v("fpr", self.fpr);
      v("fpm", self.fpm);
      v("fps", self.fps);
      v("fpu", self.fpu);
      v("fhm", self.fhm);
      v("fcm", self.fcm);
      v("fbt", self.fbt);
    }
  };

  bool FinishPowerupBomb() const { return finishPowerupBomb; }
  bool FinishPowerupRemoveBottom() const { return finishPowerupRemoveBottom; }
  bool FinishPowerupMoreBall() const { return finishPowerupMoreBall; }
  bool FinishPowerupShield() const { return finishPowerupShield; }
  bool FinishPowerupUndo() const { return finishPowerupUndo; }
  bool FinishHandMove() const { return finishHandMove; }
  bool FinishClassicMode() const { return finishClassicMode; }
  bool FinishBooster() const { return finishBooster; }
  void SetFinishPowerupBomb(bool v) { finishPowerupBomb = v; }
  void SetFinishPowerupRemoveBottom(bool v) { finishPowerupRemoveBottom = v; }
  void SetFinishPowerupMoreBall(bool v) { finishPowerupMoreBall = v; }
  void SetFinishPowerupShield(bool v) { finishPowerupShield = v; }
  void SetFinishPowerupUndo(bool v) { finishPowerupUndo = v; }
  void SetFinisHandMove(bool v) { finishHandMove = v; }
  void SetFinishClassicMode(bool v) { finishClassicMode = v; }
  void SetFinishBooster(bool v) { finishBooster = v; }

  // The five powerup tutorials are done; the other three do not count.
  bool FinishAllTutorial() const {
    return finishPowerupBomb && finishPowerupMoreBall && finishPowerupRemoveBottom &&
           finishPowerupShield && finishPowerupUndo;
  }

  std::string SaveToJson() const;
  // An empty or unreadable text clears every flag; a missing key reads as false.
  void LoadFromJson(const std::string& json);

  // The asset name of the introductions ("FeatureIntroductionData").
  std::string featureIntroductionData = "FeatureIntroductionData";
  // The introductions, read on first use (never null: a missing asset gives none).
  FeatureIntroductionData* FeatureIntroduction();
  // Puts introductions in place of the asset (tests, tools).
  void SetFeatureIntroduction(std::shared_ptr<FeatureIntroductionData> data);

  // {"featureIntroductionData": "FeatureIntroductionData"}
  void LoadAsset(const Json& json, const std::string& source);

 private:
  bool finishPowerupBomb = false;
  bool finishPowerupRemoveBottom = false;
  bool finishPowerupMoreBall = false;
  bool finishPowerupShield = false;
  bool finishPowerupUndo = false;
  bool finishHandMove = false;
  bool finishClassicMode = false;
  bool finishBooster = false;
  Json unknownMembers_ = Json::object();  // of the loaded "tutk", in their order
  std::shared_ptr<FeatureIntroductionData> introductions_;
};

}  // namespace rb
