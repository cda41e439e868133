// The powerup bar of the in-level panel: a button per powerup (two for undo) with its count,
// lock and price markers, enabled by the powerup's unlock level, its tutorial, its count and
// the per-turn flags. The panel binds each button to its use flow.
#pragma once

#include "platform/Component.h"
#include "platform/ui/Text.h"
#include "ui/ButtonExplorer.h"
#include "ui/NodeBinder.h"
#include "ui/UiAction.h"

namespace rb {

class PowerupData;
class ShieldController;

class PowerupGroup : public Component, public IBindsNodes {
  REBOUND_COMPONENT(PowerupGroup)

 public:
  // One button with its markers.
  struct ButtonSet {
    Handle<ButtonExplorer> button;
    Handle<Text> text;  // "x{count}"
    Handle<GameObject> lock;
    Handle<GameObject> cost;  // the coin price, a fixed graphic
  };

  ButtonSet undoSlot, undo1Slot, bombSlot, shieldSlot, moreBallSlot, bottomRemoveSlot;
  Handle<ShieldController> shield;  // the play field's shield
  PowerupData* data = nullptr;

  ButtonExplorer* BombButton() const { return bombSlot.button.get(); }
  ButtonExplorer* ShieldButton() const { return shieldSlot.button.get(); }
  ButtonExplorer* MoreBallButton() const { return moreBallSlot.button.get(); }
  ButtonExplorer* BottomRemoveButton() const { return bottomRemoveSlot.button.get(); }
  ButtonExplorer* UndoButton() const { return undoSlot.button.get(); }
  ButtonExplorer* UndoButton1() const { return undo1Slot.button.get(); }

  // Each binds `action`, then the button's refresh (and for the bomb its explosion effect), so
  // one click runs the use flow, the refresh and the effect in that order.
  PowerupGroup* AddOnBomb(UiAction action);
  PowerupGroup* AddOnShield(UiAction action);
  PowerupGroup* AddOnMoreBall(UiAction action);
  PowerupGroup* AddOnRemoveBottom(UiAction action);
  PowerupGroup* AddOnUndo(UiAction action);
  PowerupGroup* AddOnUndo1(UiAction action);

  void Initialize(PowerupData* asset);
  // Bomb, shield, more balls, bottom remove; the more-balls refresh also refreshes both undo
  // buttons, and the second undo button's refresh ends double speed.
  void UpdateUI();
  void BombUpdateUI();
  void ShieldUpdateUI();
  void MoreBallUpdateUI();
  void BottomRemoveUpdateUI();
  void UndoUpdateUI();
  void Undo1UpdateUI();

  // A level starts: no undo before the first volley; shield and more balls usable.
  void SetStartState();
  // A turn starts: shield and more balls usable again, shown at the next refresh.
  void ResetStatePerTurn();
  // Raises the shield for as many bounces as the coming volley has balls.
  void TurnOnShield();

  void BindFields(NodeBinder& b) override;

 private:
  PowerupData* Data() const;
  void PlayBombEffect();
  static void Show(const ButtonSet& slot, bool enabled, bool lock, bool cost, bool count, int c);
};

}  // namespace rb
