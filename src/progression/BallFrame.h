// The ball screen: every skin of the catalogue with one entry each (the one in use first, then
// the skins for sale, then those owned, each by rarity), the coin counter, and a second tab with
// the bricks. Skins priced by a level are handed out here once that level is passed. It is a
// tab of the home screen, and a popup (with a close button) when play opens it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "player/CurrencyInfo.h"
#include "player/Item.h"
#include "progression/ViewItemBall.h"
#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"
#include "ui/TweenFrame.h"

namespace rb {

class BallFrame : public TweenFrame {
  REBOUND_COMPONENT(BallFrame)

 public:
  static constexpr int kBallsTab = 0, kBricksTab = 1;

  Handle<ButtonBase> tabBalls;
  Handle<ButtonBase> tabBricks;
  Handle<ObjectsDisplay> tabLook;  // look 0: balls selected, 1: bricks
  Handle<GameObject> panelBalls;
  Handle<GameObject> panelBricks;
  Handle<ViewItemBall> itemTemplate;
  Handle<GameObject> content;  // the entries' parent
  Handle<CurrencyInfo> currencyInfo;
  Handle<ButtonBase> btnCoinPlus;      // the counter's plus: the shop
  Handle<ButtonBase> btnClose;         // shown when the screen is a popup
  Handle<GameObject> popupBackground;  // the backdrop of the popup
  std::vector<Handle<ViewItemBall>> views;
  Handle<ViewItemBall> selected;
  int tab = kBallsTab;

  // Runs once, the next time the screen hides.
  void AddOnClose(std::function<void()> onClose);
  void SelectTab(int index);
  void SelectItem(ViewItem* view);
  void Close();

  // The skins in list order; grants the level-priced skins the player has reached (and saves).
  static std::vector<std::shared_ptr<const ItemBall>> ConvertListLogic();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  void OnHide(Callback onCompleted, bool instant) override;
  Frame* OnBack() override;

 private:
  void BuildList();
  void ShowTabBalls() { SelectTab(kBallsTab); }
  void ShowTabBricks() { SelectTab(kBricksTab); }
  void OpenShop() {
    if (CurrencyInfo* c = currencyInfo.get()) c->OnShopButton();
  }
  std::vector<std::function<void()>> onClose_;
};

}  // namespace rb
