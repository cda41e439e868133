// The item catalogue: the shipped content, how entries are read and looked up.
#include "player/ItemDatabase.h"

#include <gtest/gtest.h>

#include "player/ConstantItemID.h"
#include "player/ItemClaim.h"
#include "player/ItemStack.h"
#include "player/PlayerFixture.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

class ItemDatabaseTest : public PlayerTest {
 protected:
  // Reads a catalogue without installing it: a test either passes the result to Initialize or
  // queries the object directly. The name "test.json" is what the expected messages start with.
  std::shared_ptr<ItemDatabase> Catalogue(const std::string& text) {
    auto db = std::make_shared<ItemDatabase>();
    db->LoadAsset(Json::parse(text), "test.json");
    return db;
  }
};

TEST_F(ItemDatabaseTest, ShippedCatalogueHoldsEveryIdTheGameNames) {
  for (int id : {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 50, 58, 59, 61, 64, 66, 70})
    EXPECT_TRUE(ItemDatabase::Constains(id)) << id;
  EXPECT_FALSE(ItemDatabase::Constains(ItemDatabase::NoneId));
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(logs.lines.empty()) << logs.Messages().front();

  const ItemCollector* balls = ItemDatabase::GetItemCollector(DataType::ItemBalls);
  ASSERT_NE(balls, nullptr);
  // Must stop the test when empty, because front() on an empty vector is undefined.
  ASSERT_FALSE(balls->items.empty());
  EXPECT_EQ(balls->items.front()->Id(), BallItemID::Default);
  for (const auto& item : balls->items) {
    // Checks the C++ type as well as the id range, since an entry with a ball's id could have been
    // read as another kind.
    EXPECT_NE(dynamic_cast<const ItemBall*>(item.get()), nullptr) << item->Id();
    EXPECT_GE(item->Id(), BallItemID::First);
    EXPECT_LE(item->Id(), BallItemID::Last);
  }
  for (int id : kStarterItemIds) EXPECT_TRUE(ItemDatabase::Constains(id)) << id;
}

TEST_F(ItemDatabaseTest, EntriesAreReadByKindAndTheFirstOfAnIdWins) {
  // Four entries with three distinct ids. Those without a "kind" become plain items, and the
  // second collector has no name, which the checks below use.
  ItemDatabase::Initialize(Catalogue(R"({"collectors":[
    {"nameCollector":"a","dataType":1,"items":[
      {"id":7,"displayName":"First","price":{"type":4,"amount":30}},
      {"kind":"ItemBall","id":8,"icon":"ball_8","price":{"type":0,"idItem":7,"amount":5},
       "ballsize":2,"rarityType":1}]},
    {"dataType":2,"items":[
      {"id":7,"displayName":"Second"},
      {"kind":"EXPItem","id":9}]}]})"));
  std::shared_ptr<const Item> item;
  ASSERT_TRUE(ItemDatabase::TryGetItem(7, item));
  EXPECT_EQ(item->Name(), "First");
  EXPECT_EQ(item->Price().PriceType(), PriceType::Level);
  // Type 4 with amount 30 reads as "Level:30"; the entry named no item for this price.
  EXPECT_EQ(item->Price().PriceLocalize(), "Level:30");
  ASSERT_TRUE(ItemDatabase::TryGetItem(8, item));
  auto* ball = dynamic_cast<const ItemBall*>(item.get());
  ASSERT_NE(ball, nullptr);
  // The content stores enums as numbers: ballsize 2 is Large and rarityType 1 is Special.
  EXPECT_EQ(ball->ballsize, BallSize::Large);
  EXPECT_EQ(ball->rarityType, RarityType::Special);
  ASSERT_TRUE(ItemDatabase::TryGetItem(9, item));
  EXPECT_STREQ(item->Kind(), "EXPItem");
  // Ids 7, 8 and 9 count once each; the second entry for 7 is not counted.
  EXPECT_EQ(ItemDatabase::Instance()->ItemCount(), 3u);
  // A collector without a name is called "other".
  EXPECT_EQ(ItemDatabase::GetItemCollector(DataType::Booster)->nameCollector, "other");
  // Lookup goes by the collector's dataType and not by what it contains: a ball was loaded above,
  // but under another type.
  EXPECT_EQ(ItemDatabase::GetItemCollector(DataType::ItemBalls), nullptr);
  ASSERT_EQ(logs.lines.size(), 1u);
  // Positions count from 0, so this points to the first item of the second collector.
  EXPECT_EQ(logs.lines[0].message,
            "test.json: collectors[1].items[0]: id 7 is already in the catalogue; the first one "
            "is kept");
}

TEST_F(ItemDatabaseTest, BrokenEntriesAreLeftOutWithTheirPlace) {
  auto db = Catalogue(R"({"collectors":[{"dataType":0,"items":[
      {"kind":"Chest","id":30}, {"displayName":"no id"}, 5, {"id":31}]}, 7]})");
  // Only id 31 survives; the broken neighbours before it do not stop the reading.
  EXPECT_EQ(db->ItemCount(), 1u);
  EXPECT_NE(db->Find(31), nullptr);
  // The messages follow document order. The bare 5 causes two of them, one from the Json helper
  // and one from the catalogue.
  std::vector<std::string> expected = {
      "test.json: collectors[0].items[0]: unknown item kind \"Chest\"; item left out",
      "test.json: collectors[0].items[1]: no \"id\"; item left out",
      "[Json] test.json: collectors[0].items[2]: expected an object; keeping the default",
      "test.json: collectors[0].items[2]: expected an object; item left out",
      "test.json: collectors[1]: expected an object; collector left out"};
  EXPECT_EQ(logs.Messages(), expected);
}

TEST_F(ItemDatabaseTest, MissingCatalogueIsReportedAndAnswersNothing) {
  TempDir empty;
  auto roots = Assets::Roots();
  // Replaces the roots instead of adding one, so the shipped catalogue cannot be found. The old
  // list was saved first and is put back below.
  Assets::SetRoots({empty.path().string()});
  EXPECT_EQ(ItemDatabase::Instance(), nullptr);
  EXPECT_FALSE(ItemDatabase::Constains(1));
  ItemDatabase::Initialize(nullptr);
  Assets::SetRoots(roots);
  // Two reports, so one failed lookup does not silence the next.
  EXPECT_EQ(logs.Count("[DATABASE] The asset ItemDatabase no found!"), 2);
  EXPECT_EQ(logs.Count("[DATABASE] The ItemDatabase is null!"), 1);
}

TEST_F(ItemDatabaseTest, ClaimsAndStacksResolveTheirEntryFromTheCatalogue) {
  ItemClaim coins(ConstantItemID::CoinId, 10);
  ItemStack star(ConstantItemID::StarPoint, 3);
  EXPECT_EQ(coins.Name(), "Coin");
  EXPECT_EQ(coins.Icon(), "item_coin");
  EXPECT_EQ(star.Name(), "Stars");
  // The name was already read as "Coin", so changing the id must also make the claim look up its
  // entry again.
  coins.SetId(ConstantItemID::GemId);
  EXPECT_EQ(coins.Name(), "Gem");
  ItemClaim unknown(4242, 1);
  // An id outside the catalogue gives a null entry, yet the name and description can still be read
  // and are empty.
  EXPECT_EQ(unknown.Item(), nullptr);
  EXPECT_EQ(unknown.Name(), "");
  EXPECT_EQ(unknown.Description(), "");

  struct Case {
    int id, amount;
    bool empty;
  };
  // A grant is empty when its id is 0 or its amount is below 1; claims and stacks must agree on
  // this.
  for (Case c : {Case{0, 5, true}, Case{1, 0, true}, Case{1, -1, true}, Case{1, 1, false}}) {
    EXPECT_EQ(ItemClaim(c.id, c.amount).IsEmpty(), c.empty);
    EXPECT_EQ(ItemStack(c.id, c.amount).IsEmpty(), c.empty);
  }
}

}  // namespace
}  // namespace rb::test
