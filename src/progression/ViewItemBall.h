// One skin of the ball screen: its picture and name, its size class as three dots, and one
// action: buy it (for its price), use it when owned, or see it in use. A skin not owned can be
// tried for one level after a rewarded video; one priced by a level says which level gives it.
#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ViewItem.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonStatus.h"
#include "ui/ObjectsDisplay.h"

namespace rb {

class ViewItemBall : public ViewItem {
  REBOUND_COMPONENT(ViewItemBall)

 public:
  enum Status { ForSale = 0, Owned = 1, InUse = 2 };
  // The video report's placements of a trial and of a skin priced by a video.
  static constexpr const char* kTryPlacement = "ballTry";
  static constexpr const char* kVideoBuyPlacement = "ballVideo";

  std::vector<Handle<ObjectsDisplay>> sizes;  // three dots: look 0 up to the size, 1 beyond
  Handle<ObjectsDisplay> background;          // look 1 while in use
  Handle<ButtonStatus> btnAction;             // background 0 buy, 1 use, 2 in use
  Handle<Image> priceIcon;                    // the coin or gem beside an item price
  Handle<ObjectsDisplay> priceDisplay;        // look 0 the action, look 1 the level text
  Handle<Text> txtLevel;
  Handle<ButtonBase> btnTry;
  Handle<Text> txtName;

  void Init(std::shared_ptr<const Item> value, SelectCallback onSelect) override;
  void Show() override;
  void BuyBall();
  void UsingBall();
  void TryBall();

  const ItemBall* Ball() const { return dynamic_cast<const ItemBall*>(item.get()); }
  // Hands `ball` out (no popup) when it is priced by a level the player has passed and is not
  // held yet; true when it did.
  static bool GrantByLevel(const ItemBall& ball);
  Status CurrentStatus() const;

  void BindFields(NodeBinder& b) override;

 private:
  void OnAction();
  Status status_ = ForSale;
};

}  // namespace rb
