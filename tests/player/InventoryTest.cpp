// Holdings, their events, the starter grant and the "inventory" document.
#include "player/Inventory.h"

#include <gtest/gtest.h>

#include <limits>

#include "player/PlayerFixture.h"

namespace rb::test {
namespace {

using Events = std::vector<std::pair<int, int>>;

// The inventory under test is a separate object from the one Resources() holds, and each test
// starts with a new one.
class InventoryTest : public PlayerTest {
 protected:
  Inventory inventory;
};

TEST_F(InventoryTest, NoSavedInventoryGrantsTheStarterItemsWithEvents) {
  // The recorder must exist before the load, or the grants would go unseen. Its pairs are item id
  // and quantity.
  InventoryEvents events;
  inventory.LoadFromJson("");
  EXPECT_EQ(events.seen, (Events{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}));
  EXPECT_EQ(inventory.SaveToJson(),
            "{\"i\":[{\"i\":2,\"a\":1},{\"i\":3,\"a\":1},{\"i\":4,\"a\":1},{\"i\":5,\"a\":1},"
            "{\"i\":6,\"a\":1}]}");
}

TEST_F(InventoryTest, SavedDocumentIsLoadedQuietlyAndNeverTopsUpTheStarterItems) {
  struct Case {
    const char* stored;
    const char* savedAgain;
  };
  // In the last case item 59 ends with 7 + 2 = 9 in its first position, and item 3 keeps its slot
  // at 0. The first two cases show that an empty holding is respected and brings no starter grant.
  for (Case c : {
           Case{"{\"i\":[]}", "{\"i\":[]}"},
           Case{"{}", "{\"i\":[]}"},
           // Document order kept, a repeated id summed into its first slot, unknown ids and
           // id 0 dropped, amounts of 0 kept.
           Case{"{\"i\":[{\"i\":59,\"a\":7},{\"i\":1,\"a\":250},{\"i\":999,\"a\":4},"
                "{\"i\":0,\"a\":1},{\"i\":59,\"a\":2},{\"i\":3,\"a\":0}]}",
                "{\"i\":[{\"i\":59,\"a\":9},{\"i\":1,\"a\":250},{\"i\":3,\"a\":0}]}"},
       }) {
    // Declared inside the loop so that each case starts with no recorded events.
    InventoryEvents events;
    Inventory loaded;
    loaded.LoadFromJson(c.stored);
    EXPECT_TRUE(events.seen.empty()) << c.stored;
    EXPECT_EQ(loaded.SaveToJson(), c.savedAgain) << c.stored;
  }
}

TEST_F(InventoryTest, LoadingReplacesWhatWasHeld) {
  inventory.Add(1, 40);
  inventory.LoadFromJson("{\"i\":[{\"i\":2,\"a\":3}]}");
  EXPECT_EQ(inventory.GetItem(1).Amount(), 0);
  // Amount 0 above would also fit a slot emptied to zero; the saved text shows that the slot
  // itself is gone.
  EXPECT_EQ(inventory.SaveToJson(), "{\"i\":[{\"i\":2,\"a\":3}]}");
}

TEST_F(InventoryTest, RemoveFloorsAtZeroAndReportsTheRequestedQuantity) {
  InventoryEvents events;
  inventory.Add(1, 100);
  // Taking 150 from 100 leaves 0, yet the event carries 150, so a listener cannot treat it as the
  // amount really removed.
  inventory.Remove(1, 150);
  EXPECT_EQ(inventory.GetItem(1).Amount(), 0);
  inventory.Remove(2, 5);  // no slot: nothing, not even an event
  // The slot is already at 0 but still exists, so both removals raise an event.
  inventory.Remove({ItemStack(1, 1), ItemStack(1, 2)});
  EXPECT_EQ(events.seen, (Events{{1, 100}, {1, 150}, {1, 1}, {1, 2}}));
  // An emptied slot stays in the document with amount 0, and the failed removal of item 2 created
  // none.
  EXPECT_EQ(inventory.SaveToJson(), "{\"i\":[{\"i\":1,\"a\":0}]}");
}

TEST_F(InventoryTest, AddIgnoresIdsOutsideTheCatalogueAndDoesNotFloor) {
  InventoryEvents events;
  inventory.Add(12345, 10);
  // The unknown id 777 is skipped without stopping the list, so the 5 after it still arrives.
  inventory.Add({ItemClaim(1, 10), ItemClaim(777, 1), ItemClaim(1, 5)});
  inventory.Add(1, -20);
  // 10 + 5 - 20 gives -5: a negative Add can go below zero, where Remove stops at it.
  EXPECT_EQ(inventory.GetItem(1).Amount(), -5);
  EXPECT_EQ(inventory.GetItem(12345).Amount(), 0);
  EXPECT_EQ(events.seen, (Events{{1, 10}, {1, 5}, {1, -20}}));
  // Amounts saturate instead of wrapping around.
  inventory.Add(2, std::numeric_limits<int>::max());
  // A plain int addition would overflow here, which is undefined behaviour in C++.
  inventory.Add(2, 10);
  EXPECT_EQ(inventory.GetItem(2).Amount(), std::numeric_limits<int>::max());
}

TEST_F(InventoryTest, InfiniteIdsReadAsTheLargestAmount) {
  inventory.Add(3, 2);
  inventory.AddInfiniteItem(3);
  // The second call adds no duplicate, so a single removal is enough to end the infinite state and
  // a further one changes nothing.
  inventory.AddInfiniteItem(3);
  EXPECT_EQ(inventory.infiniteItemIds, std::vector<int>{3});
  EXPECT_EQ(inventory.GetItem(3).Amount(), std::numeric_limits<int>::max());
  EXPECT_TRUE(inventory.IsInfinite(3));
  inventory.RemoveInfiniteItem(3);
  inventory.RemoveInfiniteItem(3);
  // The 2 items held before were kept underneath and show again.
  EXPECT_EQ(inventory.GetItem(3).Amount(), 2);
  EXPECT_FALSE(inventory.IsInfinite(3));
  // The infinite list is content, not part of the document.
  inventory.AddInfiniteItem(4);
  EXPECT_EQ(inventory.SaveToJson(), "{\"i\":[{\"i\":3,\"a\":2}]}");
}

TEST_F(InventoryTest, GetItemCopiesWhileGetSlotIsLive) {
  EXPECT_EQ(inventory.GetItem(5).Id(), 5);
  EXPECT_EQ(inventory.GetItem(5).Amount(), 0);
  // With nothing held there is no slot, so callers must check for null, whereas GetItem answers
  // with a stack of 0.
  EXPECT_EQ(inventory.GetSlot(5), nullptr);
  inventory.Add(5, 2);
  // Taking 5 from 2 stops at 0, and the change shows in the inventory because the pointer refers
  // to the slot itself.
  inventory.GetSlot(5)->Destack(5);
  EXPECT_EQ(inventory.GetItem(5).Amount(), 0);
  inventory.GetSlot(5)->Stack(4);
  EXPECT_EQ(inventory.GetItem(5).Amount(), 4);
  EXPECT_EQ(inventory.GetItem(5).Name(), "Bottom Remove");
}

TEST_F(InventoryTest, NewInventoryAssetSetsTheInfiniteIds) {
  Inventory fromAsset;
  // This fills one object; the check below shows that the inventory in Resources() is unaffected.
  fromAsset.LoadAsset(Json::parse("{\"infiniteItemIds\":[7,20]}"), "NewInventory.json");
  EXPECT_EQ(fromAsset.infiniteItemIds, (std::vector<int>{7, 20}));
  EXPECT_TRUE(Resources()->Inventory().infiniteItemIds.empty());  // the shipped asset
}

}  // namespace
}  // namespace rb::test
