// The progression's widgets on the home screen: the royal pass summary and the daily gift and
// mission buttons, each with its badge, shown by the level the player has unlocked.
#pragma once

#include "progression/HomeRoyalPass.h"
#include "ui/ButtonBase.h"

namespace rb {

class HomeFeatures : public Component, public IBindsNodes {
  REBOUND_COMPONENT(HomeFeatures)

 public:
  static constexpr int kRoyalPassFrom = 12;     // levelUnlock above 11
  static constexpr int kDailyMissionFrom = 35;  // levelUnlock above 34

  Handle<HomeRoyalPass> homeRoyalPass;
  Handle<ButtonBase> dailyReward;
  Handle<ButtonBase> dailyMission;

  // Each widget shown by its rule; the royal pass widget refreshed when shown.
  void UpdateUI();
  void ShowDailyReward();
  void ShowDailyMission();

  void BindFields(NodeBinder& b) override;

 protected:
  void Start() override;
};

}  // namespace rb
