/*
 * Draws one ball of the list and handles its action and try buttons. CurrentStatus derives the
 * state from the profile and the inventory, and Show turns it into colours, texts and visible
 * parts, so whatever changes the ball's state calls Show afterwards. OnAction leads to BuyBall or
 * UsingBall, while TryBall lends the ball after a video without adding it to the inventory. The
 * list learns of the ball in use or on trial through callBack, and other listeners through the
 * OnUseBall event.
 */
#include "progression/ViewItemBall.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "player/DataTurnPlayGame.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/ShopPurchase.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {

// Gives the index of the last size dot to light. The return after the switch covers a value that
// no enumerator names and treats it as small.
int SizeValue(BallSize size) {
  switch (size) {
    case BallSize::Small:
      return 0;
    case BallSize::Medium:
      return 1;
    case BallSize::Large:
      return 2;
  }
  return 0;
}

}  // namespace

void ViewItemBall::BindFields(NodeBinder& b) {
  ViewItem::BindFields(b);
  // The three elements have to exist before references to them are handed to the binder, and the
  // vector must not be resized while those are in use.
  sizes.assign(3, {});
  b.Bind("size0", sizes[0]).Bind("size1", sizes[1]).Bind("size2", sizes[2]);
  b.Bind("background", background)
      .Bind("btnAction", btnAction)
      .Optional("priceIcon", priceIcon)
      .Bind("priceDisplay", priceDisplay)
      .Bind("txtLevel", txtLevel)
      .Bind("btnTry", btnTry)
      .Optional("txtName", txtName);
}

void ViewItemBall::Init(std::shared_ptr<const Item> value, SelectCallback onSelect) {
  ViewItem::Init(std::move(value), std::move(onSelect));
  if (ButtonStatus* action = btnAction.get())
    action->AddListener(this, &ViewItemBall::OnAction, true);
  if (ButtonBase* tryButton = btnTry.get())
    tryButton->AddListener(this, &ViewItemBall::TryBall, true);
  // Scripts reach a skin's buttons by its id: "FRAME click ball63", "FRAME click tryBall63".
  if (item) {
    if (ButtonStatus* action = btnAction.get())
      action->gameObject()->name = "ball" + std::to_string(item->Id());
    if (ButtonBase* tryButton = btnTry.get())
      tryButton->gameObject()->name = "tryBall" + std::to_string(item->Id());
  }
}

// Hands out a ball priced by level once that level is reached and the ball is not yet held: with
// an amount of 10, a LevelUnLock of 9 gives nothing and 10 gives the ball. The check on the held
// amount prevents a second copy. Saving is left to the caller, which learns from the result
// whether anything changed.
bool ViewItemBall::GrantByLevel(const ItemBall& ball) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return false;
  const Price& price = ball.Price();
  Inventory& inventory = resources->Inventory();
  if (price.type != PriceType::Level || inventory.GetItem(ball.Id()).Amount() > 0 ||
      price.amount > resources->PlayerInfo().LevelUnLock())
    return false;
  inventory.Add(ball.Id(), 1);
  return true;
}

ViewItemBall::Status ViewItemBall::CurrentStatus() const {
  ResourceManager* resources = ResourceManager::instance();
  if (!item || !resources) return ForSale;
  // Being in use is tested before being held, because the ball in use may have an amount of 0 and
  // must not be offered for sale.
  if (item->Id() == resources->PlayerInfo().BallID()) return InUse;
  return resources->Inventory().GetItem(item->Id()).Amount() > 0 ? Owned : ForSale;
}

void ViewItemBall::Show() {
  const ItemBall* ball = Ball();
  if (!ball) return;
  if (Image* i = icon.get()) i->sprite = ball->Icon();
  if (Text* t = txtName.get()) t->text = ball->Name();
  // A medium ball has size 1, so dots 0 and 1 get state 0 and dot 2 gets state 1.
  const int size = SizeValue(ball->ballsize);
  for (size_t i = 0; i < sizes.size(); ++i)
    if (ObjectsDisplay* dot = sizes[i].get())
      dot->SetIndexSelect(static_cast<int>(i) <= size ? 0 : 1);

  // A skin in use is not always held (the first ball); once another is used it is handed out
  // like any skin whose level was passed.
  if (CurrentStatus() == ForSale && GrantByLevel(*ball)) ShopPurchase::Save();
  // Read again because the grant above may just have turned ForSale into Owned.
  status_ = CurrentStatus();
  if (status_ == InUse && callBack) callBack(this);
  if (ObjectsDisplay* bg = background.get()) bg->SetIndexSelect(status_ == InUse ? 1 : 0);
  if (ButtonBase* t = btnTry.get()) t->gameObject()->SetActive(status_ == ForSale);

  const Price& price = ball->Price();
  // Event and level prices cannot be paid at the button, so an unowned ball of that kind switches
  // priceDisplay to its other state, the one for the level text.
  const bool levelText =
      status_ == ForSale && (price.type == PriceType::Event || price.type == PriceType::Level);
  if (ObjectsDisplay* d = priceDisplay.get()) d->SetIndexSelect(levelText ? 1 : 0);
  if (Text* t = txtLevel.get())
    t->text = price.type == PriceType::Level ? "Pass level " + std::to_string(price.amount)
                                             : price.PriceLocalize();

  ButtonStatus* action = btnAction.get();
  if (!action) return;
  // Stays empty unless the ball is for sale, which hides the price icon beside "Using" and "Use".
  std::string priceSprite;
  switch (status_) {
    case InUse:
      action->SetBackGround(2);
      action->SetText("Using");
      action->SetState(false);
      break;
    case Owned:
      action->SetBackGround(1);
      action->SetText("Use");
      action->SetState(true);
      break;
    case ForSale:
      action->SetBackGround(0);
      action->SetText(ShopPurchase::PriceText(price));
      priceSprite = ShopPurchase::PriceIcon(price);
      action->SetState(true);
      break;
  }
  if (Image* pi = priceIcon.get()) {
    pi->gameObject()->SetActive(!priceSprite.empty());
    pi->sprite = priceSprite;
  }
}

void ViewItemBall::OnAction() {
  // Asks for the status anew instead of trusting status_, which dates from the last Show and may
  // be outdated. A ball already in use matches neither branch, so the click does nothing.
  if (CurrentStatus() == Owned)
    UsingBall();
  else if (CurrentStatus() == ForSale)
    BuyBall();
}

void ViewItemBall::BuyBall() {
  const ItemBall* ball = Ball();
  ResourceManager* resources = ResourceManager::instance();
  if (!ball || !resources) return;
  const int id = ball->Id();
  Handle<ViewItemBall> self = this;
  // Captures the id and a handle rather than the ball or `this`, since a video can end after the
  // list entry has gone or taken another item. The ball is added and saved in either case; only
  // the redraw needs the entry.
  auto granted = [self, id] {
    ResourceManager* r = ResourceManager::instance();
    if (!r) return;
    r->Inventory().Add(id, 1);
    ShopPurchase::Save();
    if (PopupHUD::HasInstance()) PopupHUD::Instance()->ShowRevivePopup({ItemClaim(id, 1)});
    if (ViewItemBall* v = self.get()) v->Show();
  };
  const Price& price = ball->Price();
  // Watching is the payment here, so the inventory is charged nothing and the grant waits for the
  // video to succeed.
  if (price.type == PriceType::Rewards_Video) {
    ShopPurchase::PlayVideo(granted, kVideoBuyPlacement);
    return;
  }
  price.Buy(resources->Inventory(), granted,
            [] { ShopPurchase::Notice(ShopPurchase::kCannotUnlockBall); });
}

void ViewItemBall::UsingBall() {
  const ItemBall* ball = Ball();
  ResourceManager* resources = ResourceManager::instance();
  if (!ball || !resources) return;
  resources->PlayerInfo().SetBallID(ball->Id());
  // Choosing an owned ball ends a running trial; -1 stands for no ball on trial.
  resources->DataTurnPlayGame().IDBallTry = -1;
  // The ball in use belongs to the profile, so saving the inventory alone would lose the choice.
  ShopPurchase::Save(true);
  Show();
  if (callBack) callBack(this);
  // Sent last, when the profile, the trial and this entry already agree, so listeners read the new
  // ball.
  EventDispatcher::Instance().Dispatch(EventKey::OnUseBall);
}

// A trial is only for balls not yet owned. It sets IDBallTry and leaves BallID and the inventory
// alone, so the status stays ForSale, the ball can still be bought, and nothing is saved.
void ViewItemBall::TryBall() {
  const ItemBall* ball = Ball();
  if (!ball || CurrentStatus() != ForSale) return;
  const int id = ball->Id();
  Handle<ViewItemBall> self = this;
  ShopPurchase::PlayVideo(
      [self, id] {
        ResourceManager* r = ResourceManager::instance();
        if (!r) return;
        r->DataTurnPlayGame().IDBallTry = id;
        // If the entry has gone by the time the video ends, the trial still holds and the event
        // below still goes out; only the redraw and the list's callback are skipped.
        if (ViewItemBall* v = self.get()) {
          v->Show();
          if (v->callBack) v->callBack(v);
        }
        EventDispatcher::Instance().Dispatch(EventKey::OnUseBall);
      },
      kTryPlacement);
}

}  // namespace rb
