/*
 * Keeps the powerup buttons in step with the player's powerup data and the tutorial progress. Each
 * refresh reads the current values through Data() and Tutorial(), works out which markers apply
 * and hands them to Show, which writes them to one slot. Clicks come back to the same refreshes
 * through the listeners that Bind adds, so the slots must be filled before the AddOn calls. The
 * level and turn resets write flags into the shared PowerupData, and the refreshes turn those
 * flags into button states.
 */
#include "powerups/PowerupGroup.h"

#include "game/GamesSystem.h"
#include "player/GameResource.h"
#include "player/TutorialSystemData.h"
#include "powerups/GameEffect.h"
#include "powerups/PowerupData.h"
#include "powerups/ShieldController.h"
#include "shooting/Gun.h"
#include "shooting/ShootingLinks.h"

namespace rb {
namespace {

TutorialSystemData& Tutorial() {
  return *GameResource::Instance()->Tutorial();
}

void BindSlot(NodeBinder& b, PowerupGroup::ButtonSet& slot, const char* button, const char* text,
              const char* lock, const char* cost) {
  b.Bind(button, slot.button).Bind(text, slot.text).Bind(lock, slot.lock).Bind(cost, slot.cost);
}

}  // namespace

void PowerupGroup::BindFields(NodeBinder& b) {
  BindSlot(b, undoSlot, "undoButton", "undoText", "undoLock", "undoCost");
  BindSlot(b, undo1Slot, "undoButton1", "undoText1", "undoLock1", "undoCost1");
  BindSlot(b, bombSlot, "bombButton", "bombText", "bombLock", "bombCost");
  BindSlot(b, shieldSlot, "shieldButton", "shieldText", "shieldLock", "shieldCost");
  BindSlot(b, moreBallSlot, "moreBallButton", "moreBallText", "moreBallLock", "moreBallCost");
  BindSlot(b, bottomRemoveSlot, "bottomRemoveButton", "bottomRemoveText", "bottomRemoveLock",
           "bottomRemoveCost");
}

// Until Initialize has set an asset, or after it was given null, the refreshes work on the powerup
// data of GameResource.
PowerupData* PowerupGroup::Data() const {
  return data ? data : GameResource::Instance()->Powerup();
}

namespace {
// The action is added before the refresh so that the refresh reads the counts and flags the action
// has just changed. With no button in the slot the action is dropped, and `self` still comes back
// for chaining.
PowerupGroup* Bind(PowerupGroup* self, const PowerupGroup::ButtonSet& slot, UiAction action,
                   void (PowerupGroup::*refresh)()) {
  if (ButtonExplorer* button = slot.button.get()) {
    button->AddListener(std::move(action));
    button->AddListener(UiAction(self, refresh));
  }
  return self;
}
}  // namespace

PowerupGroup* PowerupGroup::AddOnBomb(UiAction action) {
  Bind(this, bombSlot, std::move(action), &PowerupGroup::BombUpdateUI);
  if (ButtonExplorer* button = bombSlot.button.get())
    button->AddListener(UiAction(this, &PowerupGroup::PlayBombEffect));
  return this;
}
PowerupGroup* PowerupGroup::AddOnShield(UiAction action) {
  return Bind(this, shieldSlot, std::move(action), &PowerupGroup::ShieldUpdateUI);
}
PowerupGroup* PowerupGroup::AddOnMoreBall(UiAction action) {
  return Bind(this, moreBallSlot, std::move(action), &PowerupGroup::MoreBallUpdateUI);
}
PowerupGroup* PowerupGroup::AddOnRemoveBottom(UiAction action) {
  return Bind(this, bottomRemoveSlot, std::move(action), &PowerupGroup::BottomRemoveUpdateUI);
}
PowerupGroup* PowerupGroup::AddOnUndo(UiAction action) {
  return Bind(this, undoSlot, std::move(action), &PowerupGroup::UndoUpdateUI);
}
PowerupGroup* PowerupGroup::AddOnUndo1(UiAction action) {
  return Bind(this, undo1Slot, std::move(action), &PowerupGroup::Undo1UpdateUI);
}

void PowerupGroup::PlayBombEffect() {
  // The effect is optional: with no GamesSystem running, or with an effect object of another type,
  // the bomb works without it.
  GamesSystem* system = GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
  if (auto* effects = system ? dynamic_cast<GameEffect*>(system->gameEffect.get()) : nullptr)
    effects->PlayBombEffect();
}

void PowerupGroup::Initialize(PowerupData* asset) {
  data = asset;
  UpdateUI();
}

void PowerupGroup::UpdateUI() {
  BombUpdateUI();
  ShieldUpdateUI();
  MoreBallUpdateUI();
  BottomRemoveUpdateUI();
}

// Every part of a slot may be missing and is then skipped. The text is rewritten even while it is
// hidden, so it holds the current count when it is next shown.
void PowerupGroup::Show(const ButtonSet& slot, bool enabled, bool lock, bool cost, bool count,
                        int c) {
  if (ButtonExplorer* button = slot.button.get()) button->SetState(enabled);
  if (GameObject* g = slot.lock.get()) g->SetActive(lock);
  if (GameObject* g = slot.cost.get()) g->SetActive(cost);
  if (Text* t = slot.text.get()) {
    t->text = "x" + std::to_string(c);
    t->gameObject()->SetActive(count);
  }
}

void PowerupGroup::BombUpdateUI() {
  PowerupData& d = *Data();
  // At most one marker shows. Before the tutorial is finished (f false) there is none; after it, a
  // locked bomb shows the lock, an unlocked one with count 0 the price, and one with count 2 shows
  // "x2". The button itself depends on the unlock alone.
  const bool f = Tutorial().FinishPowerupBomb(), u = d.BompUnlocked();
  const int c = d.BompCount();
  Show(bombSlot, u, f && !u, f && u && c <= 0, f && u && c > 0, c);
}

void PowerupGroup::BottomRemoveUpdateUI() {
  PowerupData& d = *Data();
  const bool f = Tutorial().FinishPowerupRemoveBottom(), u = d.RemoveBottomUnlocked();
  const int c = d.RemoveBottomCount();
  Show(bottomRemoveSlot, u, f && !u, f && u && c <= 0, f && u && c > 0, c);
}

void PowerupGroup::ShieldUpdateUI() {
  PowerupData& d = *Data();
  const bool f = Tutorial().FinishPowerupShield(), u = d.ShieldUnlocked();
  const int c = d.ShieldCount();
  // ShieldUsable() gates only the button: a shield that can't be used now keeps its count or price
  // marker.
  Show(shieldSlot, u && d.ShieldUsable(), f && !u, f && u && c <= 0, f && u && c > 0, c);
}

void PowerupGroup::MoreBallUpdateUI() {
  PowerupData& d = *Data();
  const bool f = Tutorial().FinishPowerupMoreBall(), u = d.MoreBallUnlocked();
  const int c = d.MoreBallCount();
  Show(moreBallSlot, u && d.MoreBallUsable(), f && !u, f && u && c <= 0, f && u && c > 0, c);
  // The undo buttons depend on MoreBallUsable() too, so they have to follow each refresh of this
  // slot.
  UndoUpdateUI();
}

void PowerupGroup::UndoUpdateUI() {
  PowerupData& d = *Data();
  const bool f = Tutorial().FinishPowerupUndo();
  // Here the lock stands for more than the unlock: once the tutorial is finished, it also shows
  // while there is nothing to undo or more balls is not usable.
  const bool e = d.UndoUnlocked() && d.Undoable() && d.MoreBallUsable();
  const int c = d.UndoCount();
  Show(undoSlot, e, f && !e, f && e && c <= 0, f && e && c > 0, c);
  Undo1UpdateUI();
}

void PowerupGroup::Undo1UpdateUI() {
  PowerupData& d = *Data();
  const bool f = Tutorial().FinishPowerupUndo();
  // Undoable() is left out, so this button can be enabled while the other undo button is locked.
  // The tutorial matters only for enabling it; exactly one of lock, price and count shows.
  const bool e1 = d.UndoUnlocked() && d.MoreBallUsable();
  const int c = d.UndoCount();
  Show(undo1Slot, f && e1, !e1, e1 && c <= 0, e1 && c > 0, c);
  // The refreshes of undo and more balls end up here as well, so none of them is a mere redraw.
  ShootingLinks::panel.Call(&IGunPanel::ShowSpeedup, false);
}

void PowerupGroup::SetStartState() {
  PowerupData& d = *Data();
  // All three flags are set before the first refresh, because the undo refresh already reads the
  // one for more balls.
  d.undoable = false;
  d.shieldUsable = true;
  d.moreBallUsable = true;
  UndoUpdateUI();
  ShieldUpdateUI();
  MoreBallUpdateUI();
}

void PowerupGroup::ResetStatePerTurn() {
  // The undoable flag is left as it is; only the start of a level clears it here.
  PowerupData& d = *Data();
  d.shieldUsable = true;
  d.moreBallUsable = true;
}

void PowerupGroup::TurnOnShield() {
  ShieldController* bar = shield.get();
  if (!bar) return;
  // The number of hits is taken once, here; balls gained afterwards do not lengthen the shield.
  const int balls = Gun::Initialized() ? Gun::Instance()->BallCount() : 0;
  bar->Initialize(balls);
}

}  // namespace rb
