// Merging grant lists for display, and paying prices from the inventory.
#include "player/ItemExtension.h"

#include <gtest/gtest.h>

#include "player/Inventory.h"
#include "player/PlayerFixture.h"
#include "player/Price.h"

namespace rb::test {
namespace {

using Claims = std::vector<ItemClaim>;

// Adds nothing to PlayerTest but a suite name of its own; the tests still need that fixture
// because they read items from the catalogue.
class ItemExtensionTest : public PlayerTest {};

TEST_F(ItemExtensionTest, StackMergesEqualIdsInOrderOfFirstOccurrence) {
  // 10 + 5 gives 15 for item 1, which keeps its place ahead of item 2.
  EXPECT_EQ(ItemExtension::Stack({{1, 10}, {2, 1}, {1, 5}}), (Claims{{1, 15}, {2, 1}}));
  // Results share one buffer, so entries of the previous call would show up here if it were not
  // cleared.
  EXPECT_EQ(ItemExtension::Stack({{3, 1}}), (Claims{{3, 1}}));  // the buffer was cleared
  EXPECT_TRUE(ItemExtension::Stack({}).empty());
  // Stacking the previous result reads it whole before the buffer is refilled.
  const Claims& first = ItemExtension::Stack({{4, 1}, {5, 2}, {4, 3}});
  // The argument is the buffer itself, so clearing it before reading would lose the input. Item 4
  // has 1 + 3 = 4. The reference shows the new result after the call.
  EXPECT_EQ(ItemExtension::Stack(first), (Claims{{4, 4}, {5, 2}}));
}

TEST_F(ItemExtensionTest, OpenHandsEachEntryBack) {
  EXPECT_EQ(ItemExtension::Open(ItemClaim(1, 10)), (Claims{{1, 10}}));
  // Unlike Stack, Open does not merge: the two equal entries stay separate.
  EXPECT_EQ(ItemExtension::Open(Claims{{1, 10}, {1, 10}, {2, 1}}),
            (Claims{{1, 10}, {1, 10}, {2, 1}}));
  std::shared_ptr<const Item> coin;
  ASSERT_TRUE(ItemDatabase::TryGetItem(1, coin));
  EXPECT_EQ(ItemExtension::Open(std::vector<std::shared_ptr<const Item>>{coin, coin}).size(), 2u);
}

TEST_F(ItemExtensionTest, BuyingChargesOnlyItemPricesThatAreCovered) {
  struct Case {
    Price price;
    int coinsBefore;
    const char* outcome;  // which callback ran
    int coinsAfter;
  };
  // The fields are type, item id and amount, then a fourth that is 0 throughout these tests.
  const Price coins300{PriceType::Item, 1, 300, 0};
  // 300 coins against a price of 300 is the exact boundary, and 299 must fail without taking
  // anything. The other types leave the 50 coins alone even though their amounts would be covered.
  for (const Case& c : {Case{coins300, 300, "complete", 0}, Case{coins300, 299, "fail", 299},
                        Case{{PriceType::Rewards_Video, 1, 1, 0}, 50, "none", 50},
                        Case{{PriceType::Event, 1, 1, 0}, 50, "fail", 50},
                        Case{{PriceType::Level, 1, 20, 0}, 50, "fail", 50}}) {
    Inventory inventory;
    inventory.Add(1, c.coinsBefore);
    // Starting from "none" exposes a purchase that calls neither callback, as the rewarded video
    // does.
    std::string outcome = "none";
    c.price.Buy(
        inventory, [&] { outcome = "complete"; }, [&] { outcome = "fail"; });
    EXPECT_EQ(outcome, c.outcome) << c.price.PriceLocalize();
    EXPECT_EQ(inventory.GetItem(1).Amount(), c.coinsAfter) << c.price.PriceLocalize();
  }
}

TEST_F(ItemExtensionTest, PriceTexts) {
  EXPECT_EQ((Price{PriceType::Item, 1, 300, 0}).PriceLocalize(),
            "<sprite=\"coin\" name=\"coin\">300");
  EXPECT_EQ((Price{PriceType::Rewards_Video, 1, 1, 0}).PriceLocalize(), "WATCH ADS");
  EXPECT_EQ((Price{PriceType::Event, 1, 1, 0}).PriceLocalize(), "EVENT");
  EXPECT_EQ((Price{PriceType::Level, 1, 20, 0}).PriceLocalize(), "Level:20");
  // The value 1 falls through to the text "Fail" instead of being shown as one of the types above.
  EXPECT_EQ((Price{static_cast<PriceType>(1), 1, 1, 0}).PriceLocalize(), "Fail");
}

}  // namespace
}  // namespace rb::test
