// The coin counter and the grant view: what they show and when they refresh.
#include "player/CurrencyInfo.h"

#include <gtest/gtest.h>

#include "player/ClaimItemView.h"
#include "player/Inventory.h"
#include "player/PlayerFixture.h"

namespace rb::test {
namespace {

class CurrencyInfoTest : public PlayerTest {
 protected:
  // A counter built inactive, as screens are, with its label and bonus marker.
  CurrencyInfo* Counter(bool lockClick) {
    GameObject* root = GameObject::Create("Coins");
    root->SetActive(false);
    auto* counter = root->AddComponent<CurrencyInfo>();
    counter->coinText = GameObject::Create("Amount", root)->AddComponent<Text>();
    counter->bonusMarker = GameObject::Create("Bonus", root);
    counter->lockClick = lockClick;
    return counter;
  }
};

TEST_F(CurrencyInfoTest, ShowsCoinsAndRefreshesOnCoinOrStarChangesWhileEnabled) {
  Inventory& inventory = Resources()->Inventory();
  inventory.Add(1, 120);
  CurrencyInfo* counter = Counter(false);
  counter->gameObject()->SetActive(true);
  Text& label = *counter->coinText;
  EXPECT_EQ(label.text, "120");

  inventory.Add(1, -20);
  EXPECT_EQ(label.text, "100");
  label.text = "stale";
  inventory.Add(2, 1);  // other items leave the number alone
  EXPECT_EQ(label.text, "stale");
  inventory.Add(59, 1);
  EXPECT_EQ(label.text, "100");
  EXPECT_TRUE(counter->bonusMarker->activeSelf());

  counter->gameObject()->SetActive(false);
  inventory.Add(1, 5);
  EXPECT_EQ(label.text, "100");
  counter->gameObject()->SetActive(true);
  EXPECT_EQ(label.text, "105");
}

TEST_F(CurrencyInfoTest, LockedCounterKeepsItsBonusMarkerHidden) {
  CurrencyInfo* counter = Counter(true);
  counter->gameObject()->SetActive(true);
  EXPECT_FALSE(counter->bonusMarker->activeSelf());
  counter->bonusMarker->SetActive(true);
  Resources()->Inventory().Add(1, 1);
  EXPECT_FALSE(counter->bonusMarker->activeSelf());
}

TEST_F(CurrencyInfoTest, ShopButtonOpensTheShopOnlyWhenOneIsSet) {
  CurrencyInfo* counter = Counter(false);
  counter->OnShopButton();  // nothing configured: nothing happens
  int opened = 0;
  counter->shopTarget = [&] { ++opened; };
  counter->OnShopButton();
  EXPECT_EQ(opened, 1);
}

TEST_F(CurrencyInfoTest, ClaimViewShowsIconAndAmountOfItsClaim) {
  GameObject* root = GameObject::Create("Claim");
  auto* view = root->AddComponent<ClaimItemView>();
  view->icon = GameObject::Create("Icon", root)->AddComponent<Image>();
  view->amountText = GameObject::Create("Amount", root)->AddComponent<Text>();
  view->Init(ItemClaim(1, 10));
  EXPECT_EQ(view->amountText->text, "");  // Init only keeps it
  view->Show();
  EXPECT_EQ(view->icon->sprite, "item_coin");
  EXPECT_EQ(view->amountText->text, "x10");

  // A copy made for a list shows into its own icon and label.
  auto* copy = GameObject::Instantiate(root)->GetComponent<ClaimItemView>();
  copy->Show(ItemClaim(2, 3));
  EXPECT_EQ(copy->amountText->text, "x3");
  EXPECT_EQ(copy->icon->sprite, "item_gem");
  EXPECT_EQ(view->amountText->text, "x10");
  EXPECT_EQ(copy->Claim(), ItemClaim(2, 3));
}

}  // namespace
}  // namespace rb::test
