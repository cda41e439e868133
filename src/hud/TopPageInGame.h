// The coin bar on top of the ball and shop screens: the coins held, a plus that opens the shop
// and a close button for the screen it belongs to.
#pragma once

#include "core/EventKey.h"
#include "platform/Component.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Frame.h"
#include "ui/NodeBinder.h"

namespace rb {

class TopPageInGame : public Component, public IBindsNodes {
  REBOUND_COMPONENT(TopPageInGame)

 public:
  // A page that never woke gets no OnDestroy: it lets go of the bus here.
  ~TopPageInGame() override { StopListening(); }
  Handle<ButtonBase> btnClose;
  Handle<Text> txtCoin;
  Handle<ButtonBase> btnPlus;
  Handle<Frame> frame;

  TopPageInGame* Init(Frame* owner);
  void Show();
  void UpdateUI(const EventKey::InventoryChanged& change);

  void BindFields(NodeBinder& b) override;

 protected:
  void OnDestroy() override;

 private:
  void StopListening();
  bool listening_ = false;
};

// Two strips that slide in from the sides, shake and fly out; nothing in the game starts it.
class FightNotify : public Component {
  REBOUND_COMPONENT(FightNotify)

 public:
  Handle<RectTransform> _rect1, _rect2;
  Vector2 _anchor1, _anchor2;

  void RunAnimation();

 protected:
  void Awake() override;
};

}  // namespace rb
