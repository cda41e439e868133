// Stands in for the combat panel's play handlers until the panel lands: on each volley the
// state machine enters Playing and the rules take the undo snapshot, every counted break is
// scored and may recall the balls, each board change resets the turn, and a volley that drags
// on runs at double speed.
#pragma once

#include "core/EventKey.h"
#include "platform/Component.h"
#include "shooting/ShootingLinks.h"

namespace rb {

class PlayTurnRelay : public Component, public IGunPanel {
  REBOUND_COMPONENT(PlayTurnRelay)

 public:
  static constexpr float kSpeedupAfter = 6.f;  // game seconds of a volley before double speed
  static constexpr float kSpeedupScale = 2.f;

  bool IsSpeedup() const { return speedup_; }

  void CountdownSpeedup() override;
  void ShowSpeedup(bool status) override;
  // The turn reset of every board change (also the first step of an undo): the gun may not
  // shoot, its more-balls flag clears and the rules start a new combo.
  void ResetTurn();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShoot();
  void OnSquareDisable(const EventKey::OnSquareDisableParam& param);
  void OnStartPlayGame();
  Routine SpeedupCountdown();

  RoutineHandle countdown_;
  bool speedup_ = false;
};

}  // namespace rb
