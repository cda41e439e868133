/*
 * Builds and runs the ball skin screen, either as a tab of the home screen or as a popup, which
 * OnShow decides from the HUD that owns the frame. Showing it resets to the balls tab, then
 * BuildList asks ConvertListLogic for the ordered skins and pours them into a reusable row of
 * entry views. Entries report a choice back through SelectItem, which keeps track of the selected
 * view. Building the list can also grant skins and save, so opening the screen may change the
 * profile. Callbacks from AddOnClose run at the next hide.
 */
#include "progression/BallFrame.h"

#include <algorithm>

#include "player/Inventory.h"
#include "player/ItemDatabase.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/ShopPurchase.h"
#include "ui/BarNav.h"
#include "ui/HomeHUD.h"

namespace rb {

void BallFrame::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("tabBalls", tabBalls)
      .Bind("tabBricks", tabBricks)
      .Optional("tabLook", tabLook)
      .Bind("panelBalls", panelBalls)
      .Bind("panelBricks", panelBricks)
      .Bind("itemTemplate", itemTemplate)
      .Bind("content", content)
      .Bind("currencyInfo", currencyInfo)
      .Optional("btnCoinPlus", btnCoinPlus)
      .Optional("popupBackground", popupBackground)
      .Bind("btnClose", btnClose);
}

void BallFrame::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = tabBalls.get()) b->AddListener(this, &BallFrame::ShowTabBalls, true);
  if (ButtonBase* b = tabBricks.get()) b->AddListener(this, &BallFrame::ShowTabBricks, true);
  if (ButtonBase* b = btnClose.get()) b->AddListener(this, &BallFrame::Close, true);
  if (ButtonBase* b = btnCoinPlus.get()) b->AddListener(this, &BallFrame::OpenShop, true);
  // The template serves just as the source for clones, so it stays hidden; BuildList activates
  // each view it fills.
  if (ViewItemBall* t = itemTemplate.get()) t->gameObject()->SetActive(false);
}

// With ball 4 in use, balls 1 (rarity 2) and 2 (rarity 1) for sale and 3 owned, the result is 4,
// 2, 1, 3. Without player data or the catalogue the list is empty.
std::vector<std::shared_ptr<const ItemBall>> BallFrame::ConvertListLogic() {
  std::vector<std::shared_ptr<const ItemBall>> balls;
  ResourceManager* resources = ResourceManager::instance();
  const ItemCollector* collector = ItemDatabase::GetItemCollector(DataType::ItemBalls);
  if (!resources || !collector) return balls;
  PlayerInfo& profile = resources->PlayerInfo();
  Inventory& inventory = resources->Inventory();
  for (const auto& item : collector->items)
    if (auto ball = std::dynamic_pointer_cast<const ItemBall>(item)) balls.push_back(ball);

  std::vector<std::shared_ptr<const ItemBall>> out;
  const int inUse = profile.BallID();
  auto first =
      std::find_if(balls.begin(), balls.end(), [inUse](auto& b) { return b->Id() == inUse; });
  if (first != balls.end()) {
    out.push_back(*first);
    balls.erase(first);
  }
  // Skins given by a level the player has passed are handed out now, without a popup.
  bool granted = false;
  // Granting comes before the split below, which reads inventory amounts, so a skin handed out now
  // is already listed as owned. The |= still calls GrantByLevel for the remaining balls after one
  // succeeds.
  for (const auto& ball : balls) granted |= ViewItemBall::GrantByLevel(*ball);
  if (granted) ShopPurchase::Save();
  auto byRarity = [](auto& a, auto& b) { return a->rarityType < b->rarityType; };
  std::vector<std::shared_ptr<const ItemBall>> forSale, owned;
  for (const auto& ball : balls)
    (inventory.GetItem(ball->Id()).Amount() > 0 ? owned : forSale).push_back(ball);
  // A stable sort keeps catalogue order among skins of equal rarity.
  std::stable_sort(forSale.begin(), forSale.end(), byRarity);
  std::stable_sort(owned.begin(), owned.end(), byRarity);
  out.insert(out.end(), forSale.begin(), forSale.end());
  out.insert(out.end(), owned.begin(), owned.end());
  return out;
}

void BallFrame::BuildList() {
  selected = Handle<ViewItemBall>();
  const auto balls = ConvertListLogic();
  ViewItemBall* templ = itemTemplate.get();
  GameObject* parent = content.get();
  for (size_t i = 0; i < balls.size(); ++i) {
    // Views from earlier shows are reused and clones are made just for the shortfall. With 3 skins
    // and 5 views, the loop at the end hides views 3 and 4.
    if (i >= views.size()) {
      if (!templ || !parent) break;
      GameObject* made = GameObject::Instantiate(templ->gameObject(), parent);
      views.push_back(made->GetComponent<ViewItemBall>());
    }
    ViewItemBall* view = views[i].get();
    if (!view) continue;
    view->gameObject()->SetActive(true);
    // The callback holds a handle rather than a raw pointer, so it does nothing once the frame is
    // gone.
    Handle<BallFrame> self = this;
    view->Init(balls[i], [self](ViewItem* v) {
      if (BallFrame* f = self.get()) f->SelectItem(v);
    });
    view->Show();
  }
  for (size_t i = balls.size(); i < views.size(); ++i)
    if (ViewItemBall* extra = views[i].get()) extra->gameObject()->SetActive(false);
}

void BallFrame::SelectItem(ViewItem* view) {
  auto* ball = dynamic_cast<ViewItemBall*>(view);
  ViewItemBall* previous = selected.get();
  // The new selection is stored before the previous entry redraws, so that redraw can't find
  // itself still selected.
  selected = ball;
  if (previous && previous != ball) previous->Show();
}

void BallFrame::SelectTab(int index) {
  tab = index == kBricksTab ? kBricksTab : kBallsTab;
  if (GameObject* p = panelBalls.get()) p->SetActive(tab == kBallsTab);
  if (GameObject* p = panelBricks.get()) p->SetActive(tab == kBricksTab);
  if (ObjectsDisplay* look = tabLook.get()) look->SetIndexSelect(tab);
}

void BallFrame::OnShow(Callback onCompleted, bool instant) {
  const bool isTab = HomeHUD::HasInstance() && Hud() == HomeHUD::Instance();
  if (ButtonBase* close = btnClose.get()) close->gameObject()->SetActive(!isTab);
  // As a tab the home's top bar shows the coins.
  if (CurrencyInfo* coins = currencyInfo.get()) coins->gameObject()->SetActive(!isTab);
  if (GameObject* bg = popupBackground.get()) bg->SetActive(!isTab);
  if (CurrencyInfo* coins = currencyInfo.get()) {
    // As a popup the target is cleared, so one left from an earlier show as a tab can't switch the
    // home bar.
    coins->shopTarget = isTab ? std::function<void()>([] {
      if (HomeHUD::HasInstance()) HomeHUD::Instance()->SelectFrameBarByIndex(int(UIHomeType::Shop));
    })
                              : std::function<void()>();
  }
  gameObject()->SetActive(true);
  SelectTab(kBallsTab);
  BuildList();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

void BallFrame::AddOnClose(std::function<void()> onClose) {
  if (onClose) onClose_.push_back(std::move(onClose));
}

void BallFrame::OnHide(Callback onCompleted, bool instant) {
  TweenFrame::OnHide(std::move(onCompleted), instant);
  // The list is emptied before the callbacks run, so one that calls AddOnClose registers for the
  // next hide and doesn't disturb this loop.
  auto once = std::exchange(onClose_, {});
  for (auto& f : once) f();
}

void BallFrame::Close() {
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this))
    h->Hide(this);
  else
    Hide();
}

Frame* BallFrame::OnBack() {
  if (HomeHUD::BackToHomeTab(*this)) return this;
  return TweenFrame::OnBack();
}

}  // namespace rb
