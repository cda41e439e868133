// The shield of the shield powerup: a bar just above the bottom line that bounces balls back
// instead of letting them land, for as many bounces as the volley it was raised for had balls.
#pragma once

#include "platform/Collider2D.h"
#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace rb {

class PowerupData;

class ShieldController : public Component {
  REBOUND_COMPONENT(ShieldController)

 public:
  // The bar lies just above the landing line and under a ball resting at the gun, so neither
  // the guide line nor a waiting ball ever starts inside it.
  static constexpr float kShieldY = -5.9f;  // world y of the bar's middle
  static constexpr float kThickness = 0.1f;

  Handle<Text> shieldHpText;
  Handle<Collider2D> bottomCollider;  // the landing line, off while the shield is up
  int currentHp = 0;
  bool active = false;

  int CurrentHp() const { return currentHp; }
  bool IsActive() const { return active; }

  void Initialize(int hp);
  void TurnOn();
  void TurnOff();
  // One bounce off the shield; at 0 hits left it goes down.
  void ChangeHp();

  // The shield of a play field, hidden, across the field between `left` and `right` (world x).
  static ShieldController* Build(GameObject* parent, Collider2D* bottomCollider, float left,
                                 float right);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static PowerupData* Data();
  void ShowHp();
};

}  // namespace rb
