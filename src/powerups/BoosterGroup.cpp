/*
 * Lets the player choose boosters, shows what each would cost, and pays for and places the chosen
 * ones. Enabling the panel looks up the current controller and clears every choice. A button press
 * flips one `using` flag and redraws all three boosters, because they share one coin balance. Each
 * redraw also decides whether that booster would be paid with coins, and both the affordability
 * test and the payment read that flag later. UseBooster then pays in a fixed order, places what
 * was paid for and clears the choices.
 */
#include "powerups/BoosterGroup.h"

#include "game/BasicController.h"
#include "game/GamesSystem.h"
#include "platform/Debug.h"
#include "platform/ui/UiTweens.h"
#include "player/ConstantItemID.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "powerups/PowerupData.h"

namespace rb {
namespace {

// Coins are held as an inventory item like the boosters, so the same Amount lookup and
// Inventory::Remove serve both.
int Coins() {
  return PowerupData::Amount(ConstantItemID::CoinId);
}

}  // namespace

// Only the background is bound as optional; ShowAnim has a path for a panel without one.
void BoosterGroup::BindFields(NodeBinder& b) {
  b.Bind("infoButton", infoButton)
      .Bind("infoPanel", infoPanel)
      .Bind("thunderButton", thunderButton)
      .Bind("missileButton", missileButton)
      .Bind("laserButton", laserButton)
      .Bind("thunderValue", thunderValue)
      .Bind("missileValue", missileValue)
      .Bind("laserValue", laserValue)
      .Bind("thunderTick", thunderTick)
      .Bind("missileTick", missileTick)
      .Bind("laserTick", laserTick)
      .Bind("thunderCost", thunderCost)
      .Bind("missileCost", missileCost)
      .Bind("laserCost", laserCost)
      .Optional("background", background);
}

// A field of 0 or less means the panel does not override the item, and the powerup asset's id is
// used.
int BoosterGroup::ItemOf(int field, int fallback) const {
  return field > 0 ? field : fallback;
}

void BoosterGroup::Start() {
  // A second set of listeners would run each toggle twice per press, and the two flips would
  // cancel out.
  if (bound_) return;
  bound_ = true;
  if (ButtonExplorer* b = thunderButton.get())
    b->AddListener(this, &BoosterGroup::ThunderUpdateUIBtn, true);
  if (ButtonExplorer* b = missileButton.get())
    b->AddListener(this, &BoosterGroup::MissileUpdateUIBtn, true);
  if (ButtonExplorer* b = laserButton.get())
    b->AddListener(this, &BoosterGroup::LaserUpdateUIBtn, true);
  if (ButtonBase* b = infoButton.get()) b->AddListener(this, &BoosterGroup::ShowInfo, true);
  if (ButtonBase* b = infoPanel.get()) b->AddListener(this, &BoosterGroup::HideInfo, true);
}

void BoosterGroup::OnEnable() {
  GamesSystem* system = GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
  // The cast gives null when the current game controller is not a BasicController, so `controller`
  // must be tested before use.
  controller = system ? dynamic_cast<BasicController*>(system->gameController()) : nullptr;
  HideInfo();
  UpdateUI();
}

void BoosterGroup::UpdateUI() {
  // Choices are cleared before the redraws, since each redraw subtracts the boosters chosen for
  // coins from the balance.
  usingThunder = usingMissile = usingLaser = false;
  usingThunderCoin = usingMissileCoin = usingLaserCoin = false;
  lastPayments_.clear();
  ThunderUpdateUI();
  MissileUpdateUI();
  LaserUpdateUI();
}

// Answers whether one more booster can be bought on top of the current choices; nothing is
// deducted from the inventory. With 460 coins and two boosters chosen for coins, 160 are left and
// the answer is yes; with 400, 100 are left and it is no.
bool BoosterGroup::GetEnought() const {
  int c = Coins();
  if (usingThunder && usingThunderCoin) c -= kBoosterCost;
  if (usingLaser && usingLaserCoin) c -= kBoosterCost;
  if (usingMissile && usingMissileCoin) c -= kBoosterCost;
  return c > kBoosterCost;
}

void BoosterGroup::Refresh(int item, bool chosen, bool& coinFlag, Text* value, GameObject* tick,
                           GameObject* cost, ButtonExplorer* button) {
  const int a = PowerupData::Amount(item);
  // `coinFlag` refers to one of the `using...Coin` members that GetEnought reads, so it has to be
  // set before that call for a chosen booster's price to be counted.
  coinFlag = a == 0;
  const bool b = GetEnought();
  if (value) {
    value->text = "x" + std::to_string(a);
    // Exactly one of the three marks shows: the tick when chosen, else the count when any are
    // held, else the price.
    value->gameObject()->SetActive(!chosen && a > 0);
  }
  if (tick) tick->SetActive(chosen);
  if (cost) cost->SetActive(a <= 0 && !chosen);
  // `chosen` keeps the button on even when the remaining coins no longer cover another booster, so
  // the choice can still be taken back.
  if (button) button->SetState(a > 0 || b || chosen);
}

void BoosterGroup::ThunderUpdateUI() {
  PowerupData& d = *GameResource::Instance()->Powerup();
  Refresh(ItemOf(thunderItem, d.thunderItem), usingThunder, usingThunderCoin, thunderValue.get(),
          thunderTick.get(), thunderCost.get(), thunderButton.get());
}

void BoosterGroup::MissileUpdateUI() {
  PowerupData& d = *GameResource::Instance()->Powerup();
  Refresh(ItemOf(missileItem, d.missileItem), usingMissile, usingMissileCoin, missileValue.get(),
          missileTick.get(), missileCost.get(), missileButton.get());
}

void BoosterGroup::LaserUpdateUI() {
  PowerupData& d = *GameResource::Instance()->Powerup();
  Refresh(ItemOf(laserItem, d.laserItem), usingLaser, usingLaserCoin, laserValue.get(),
          laserTick.get(), laserCost.get(), laserButton.get());
}

// All three are redrawn because a choice paid with coins changes what the others can afford. With
// 200 coins and no items held, choosing thunder leaves 50, so the missile and laser buttons go off
// while thunder stays on.
void BoosterGroup::ThunderUpdateUIBtn() {
  usingThunder = !usingThunder;
  ThunderUpdateUI();
  MissileUpdateUI();
  LaserUpdateUI();
}

void BoosterGroup::MissileUpdateUIBtn() {
  usingMissile = !usingMissile;
  ThunderUpdateUI();
  MissileUpdateUI();
  LaserUpdateUI();
}

void BoosterGroup::LaserUpdateUIBtn() {
  usingLaser = !usingLaser;
  ThunderUpdateUI();
  MissileUpdateUI();
  LaserUpdateUI();
}

void BoosterGroup::ShowInfo() {
  // The panel is itself a button whose listener is HideInfo, so pressing it closes it again.
  if (ButtonBase* panel = infoPanel.get()) {
    panel->gameObject()->SetActive(true);
    panel->SetState(true);
  }
}

void BoosterGroup::HideInfo() {
  if (ButtonBase* panel = infoPanel.get()) {
    panel->gameObject()->SetActive(false);
    panel->SetState(false);
  }
}

// Each outcome after the resource check adds one entry to lastPayments_, a refusal included.
// Without a ResourceManager nothing is paid or recorded.
bool BoosterGroup::Pay(int item, bool withCoins, const char* name) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return false;
  Inventory& inventory = resources->Inventory();
  // If the item was held when chosen but is gone by now, this falls through to the coin payment.
  if (!withCoins && PowerupData::Amount(item) > 0) {
    inventory.Remove(item, 1);
    lastPayments_.push_back({name, "item"});
    return true;
  }
  // The price was checked when the booster was chosen; it is checked again, since a booster
  // that nothing paid for must not be placed.
  if (Coins() < kBoosterCost) {
    Debug::Log(std::string("[BoosterGroup] ") + name + " is not placed: too few coins left");
    lastPayments_.push_back({name, "refused"});
    return false;
  }
  inventory.Remove(ConstantItemID::CoinId, kBoosterCost);
  lastPayments_.push_back({name, "coins"});
  return true;
}

void BoosterGroup::UseBooster() {
  lastPayments_.clear();
  // The order decides which booster gets the coins when they do not cover all of them, and it is
  // also the order of LastPayments.
  if (usingThunder) UseThunderBrick();
  if (usingMissile) UseMissileBrick();
  if (usingLaser) UselaserBrick();
  // With the choices cleared, a second call pays for nothing until something is chosen again.
  usingThunder = usingMissile = usingLaser = false;
}

void BoosterGroup::UseThunderBrick() {
  PowerupData& d = *GameResource::Instance()->Powerup();
  // Payment comes before placement, so a refused booster never reaches the board.
  if (!Pay(ItemOf(thunderItem, d.thunderItem), usingThunderCoin, "thunder")) return;
  if (controller) controller->UseBoosterThunder();
}

void BoosterGroup::UseMissileBrick() {
  PowerupData& d = *GameResource::Instance()->Powerup();
  if (!Pay(ItemOf(missileItem, d.missileItem), usingMissileCoin, "missile")) return;
  if (controller) controller->UseBoosterMissile();
}

void BoosterGroup::UselaserBrick() {
  PowerupData& d = *GameResource::Instance()->Powerup();
  if (!Pay(ItemOf(laserItem, d.laserItem), usingLaserCoin, "laser")) return;
  if (controller) controller->UseBoosterLaser();
}

void BoosterGroup::ShowAnim(std::function<void()> onComplete) {
  // Activated before the fades are set up; when this enables the panel, OnEnable resets the
  // choices.
  gameObject()->SetActive(true);
  if (Image* back = background.get()) {
    back->color.a = 0;
    // Runs in real time, so the fade and the callback that follows it do not depend on the game
    // clock.
    auto tween = UiTweens::Fade(*back, 1, 1).SetRealTime();
    if (onComplete) tween.OnComplete(std::move(onComplete));
  } else if (onComplete) {
    // Without a background there is no fade to wait for, so the callback runs at once, before the
    // button fades below are started.
    onComplete();
  }
  for (ButtonExplorer* b : {thunderButton.get(), missileButton.get(), laserButton.get()})
    if (Image* image = b ? b->mainBg.get() : nullptr) {
      image->color.a = 0;
      UiTweens::Fade(*image, 1, 1).SetRealTime();
    }
}

}  // namespace rb
