/*
 * Fills the component registry with the types that the ball and shop layouts use, and ties the
 * field names a layout can set to the members behind them. The shared UI components go in first,
 * through their own function; types listed without a field expose none from here.
 */
#include "progression/ShopComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "player/ClaimItemView.h"
#include "player/CurrencyInfo.h"
#include "progression/BallFrame.h"
#include "progression/ShopFrame.h"
#include "progression/ShopPackView.h"
#include "progression/ViewItemBall.h"
#include "ui/layout/UiComponents.h"

namespace rb {

void RegisterShopComponents() {
  UiComponents::RegisterAll();
  using R = ComponentRegistry;
  R::Register<CurrencyInfo>()
      .Field("coinText", &CurrencyInfo::coinText)
      .Field("bonusMarker", &CurrencyInfo::bonusMarker)
      .Field("lockClick", &CurrencyInfo::lockClick);
  R::Register<ClaimItemView>()
      .Field("icon", &ClaimItemView::icon)
      .Field("amountText", &ClaimItemView::amountText);
  R::Register<ViewItemBall>();
  R::Register<BallFrame>().Inherits<TweenFrame>();
  R::Register<ShopPackView>();
  R::Register<ShopPackViewLine>();
  R::Register<ShopPackViewMedium>();
  R::Register<ShopFrame>().Inherits<TweenFrame>();
}

}  // namespace rb
