// The booster panel of the level start popup: a toggle per booster (thunder, missile, laser)
// with its count, price and chosen marks. A booster is paid with one of its items, or 150 coins
// when none is held; the chosen ones are paid and placed on the board when the level starts.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonExplorer.h"
#include "ui/NodeBinder.h"

namespace rb {

class BasicController;

class BoosterGroup : public Component, public IBindsNodes {
  REBOUND_COMPONENT(BoosterGroup)

 public:
  static constexpr int kBoosterCost = 150;  // coins in place of a missing booster item

  // How a booster chosen for a level start was paid.
  struct Payment {
    std::string booster;  // "thunder", "missile", "laser"
    std::string paid;     // "item", "coins", "refused" (too few coins by then)
  };

  Handle<ButtonBase> infoButton;
  Handle<ButtonBase> infoPanel;
  Handle<ButtonExplorer> thunderButton, missileButton, laserButton;
  Handle<Text> thunderValue, missileValue, laserValue;
  Handle<GameObject> thunderTick, missileTick, laserTick;
  Handle<GameObject> thunderCost, missileCost, laserCost;
  int thunderItem = 0, missileItem = 0, laserItem = 0;  // from the powerup asset when 0
  Handle<Image> background;
  bool usingThunder = false, usingMissile = false, usingLaser = false;
  bool usingThunderCoin = false, usingMissileCoin = false, usingLaserCoin = false;
  BasicController* controller = nullptr;

  void UpdateUI();
  void ThunderUpdateUI();
  void MissileUpdateUI();
  void LaserUpdateUI();
  void ThunderUpdateUIBtn();
  void MissileUpdateUIBtn();
  void LaserUpdateUIBtn();
  void ShowInfo();
  void HideInfo();
  // More than 150 coins are left once the boosters chosen for coins are paid.
  bool GetEnought() const;
  // Pays for and places every chosen booster; called once when the level starts.
  void UseBooster();
  void UseThunderBrick();
  void UseMissileBrick();
  void UselaserBrick();
  void ShowAnim(std::function<void()> onComplete);
  // What the last UseBooster paid, in the order thunder, missile, laser.
  const std::vector<Payment>& LastPayments() const { return lastPayments_; }

  void BindFields(NodeBinder& b) override;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Refresh(int item, bool chosen, bool& coinFlag, Text* value, GameObject* tick,
               GameObject* cost, ButtonExplorer* button);
  // Pays one booster: its item, else 150 coins; false when neither can be paid.
  bool Pay(int item, bool withCoins, const char* name);
  int ItemOf(int field, int fallback) const;
  std::vector<Payment> lastPayments_;
  bool bound_ = false;
};

}  // namespace rb
