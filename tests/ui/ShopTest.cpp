// The shop: which section each pack goes to, buying for coins, gems or a video (granted and
// saved at once, shown in the reward popup), what a short purse says, and shop and skin data
// that names an unknown item, a negative price or lacks a field.
#include "player/ConstantItemID.h"
#include "player/ItemDatabase.h"
#include "progression/ShopFrame.h"
#include "ui/HomeFixture.h"
#include "ui/PopupHUD.h"
#include "ui/RewardPopup.h"

namespace rb::test {
namespace {

// Each test saves an inventory, opens the shop tab on it and presses pack buttons, then compares
// the purse, the stored data, the notices and the reports with what the pack should cost and give.
// `frame` is set by Boot and belongs to the running game, so a test that boots again calls
// TearDown first and clears `reports`, which carries over between boots. The second fixture
// further down needs no scene: it loads JSON text straight into the shop and item data and
// compares the error lines with what was kept.
class ShopTest : public HomeFixture {
 protected:
  // `inventory` is the saved JSON: in each entry "i" is the item id and "a" the amount, so
  // {"i":1,"a":2000} is a purse of 2000 coins.
  void Boot(const std::string& inventory, AdsMode ads = AdsMode::Ready) {
    HomeFixture::Boot({{"inventory", inventory}}, ads);
    Wait(HomeHUD::kSlideTime + 0.1f);
    OpenTab(0);
    frame = Home()->GetFrameOnTop<ShopFrame>();
    ASSERT_NE(frame, nullptr);
  }
  // Null handles and inactive views are skipped, so a pack that has left the shop drops out of the
  // list even if its view object still exists.
  static std::vector<std::string> Ids(const std::vector<Handle<ShopPackView>>& views) {
    std::vector<std::string> out;
    for (auto& v : views)
      if (v && v->gameObject()->activeSelf()) out.push_back(PackItemName(v->pack.packItemID));
    return out;
  }
  // Searches only the views now shown and returns null when the pack is not among them.
  ShopPackView* View(PackItemID id) const {
    for (ShopPackView* v : frame->ShownViews())
      if (v->pack.packItemID == id) return v;
    return nullptr;
  }

  ShopFrame* frame = nullptr;
};

TEST_F(ShopTest, EachPackGoesToItsSectionAndTheGoldenAimLeavesOnceHeld) {
  Boot("{\"i\":[{\"i\":1,\"a\":2000}]}");
  EXPECT_EQ(Ids(frame->viewsMedium), std::vector<std::string>{"Golden_Anim"});
  EXPECT_EQ(Ids(frame->viewsLarge), (std::vector<std::string>{"Starter", "Power_Pack"}));
  EXPECT_EQ(Ids(frame->viewsLine),
            (std::vector<std::string>{"Coins_Video", "Coins_500", "Coins_1500", "Gem_Video",
                                      "Bombs_3", "Undo_3"}));
  ShopPackView* starter = View(PackItemID::Starter);
  EXPECT_EQ(starter->txtPrice->text, "5");
  EXPECT_EQ(starter->priceIcon->sprite, "item_gem");
  EXPECT_EQ(starter->txtDiscount->text, "-30%");
  EXPECT_TRUE(starter->discountMarker->activeSelf());
  EXPECT_EQ(View(PackItemID::Coins_Video)->txtPrice->text, "WATCH ADS");
  // The cast is unchecked; it relies on Coins_1500 being one of the line views, as the list above
  // expects.
  EXPECT_EQ(static_cast<ShopPackViewLine*>(View(PackItemID::Coins_1500))->txtAmount->text, "1500");

  ASSERT_TRUE(Click("Golden_Anim"));
  EXPECT_EQ(Held(ConstantItemID::GoldenAim), 1);
  // 2000 coins less the price of 1500 leaves 500.
  EXPECT_EQ(Held(ConstantItemID::CoinId), 500);
  EXPECT_TRUE(Ids(frame->viewsMedium).empty());
  // Its only pack is gone, so the whole section hides with it.
  EXPECT_FALSE(frame->sectionMedium->activeSelf());
  EXPECT_EQ(Ids(frame->viewsLarge).size(), 2u);  // the rest of the shop is laid out again
}

TEST_F(ShopTest, APackIsGrantedAndSavedAtOnceOrTheNoticeSaysWhatIsShort) {
  struct Case {
    int gems;
    bool bought;
  };
  // Starter costs 5 gems. With 5 the purse ends at 0 gems, 500 coins and 2 of item 3; with 4
  // nothing is taken or granted.
  for (const Case c : {Case{5, true}, Case{4, false}}) {
    SCOPED_TRACE(c.gems);
    Boot("{\"i\":[{\"i\":2,\"a\":" + std::to_string(c.gems) + "}]}");
    ASSERT_TRUE(Click("Starter"));
    EXPECT_EQ(Held(ConstantItemID::GemId), c.bought ? 0 : 4);
    EXPECT_EQ(Held(ConstantItemID::CoinId), c.bought ? 500 : 0);
    EXPECT_EQ(Held(3), c.bought ? 2 : 0);
    // Reopening the store reads what was really saved, and doing so before any Wait proves the
    // save came with the purchase. Text that does not parse gives a discarded value instead of an
    // exception, so the search below simply finds nothing.
    const Json committed = Json::parse(store.Reopen()->GetString("inventory"), nullptr, false);
    // Either key order is accepted. Comparing with c.bought also demands that the coins are absent
    // when the purse was short.
    EXPECT_EQ(committed.dump().find("{\"a\":500,\"i\":1}") != std::string::npos ||
                  committed.dump().find("{\"i\":1,\"a\":500}") != std::string::npos,
              c.bought);
    Wait(0.5f);
    if (c.bought) {
      RewardPopup* popup = PopupHUD::Instance()->GetActiveFrame<RewardPopup>();
      ASSERT_NE(popup, nullptr);
      // The popup merges repeated items, so three entries mean three different items in the pack.
      EXPECT_EQ(popup->VisibleItemCount(), 3);
      EXPECT_TRUE(Notices().empty());
    } else {
      EXPECT_EQ(Notices(), std::vector<std::string>{"Not enough gems"});
    }
    // Ends this game so that the next pass boots a new one. The test framework calls TearDown once
    // more after the body, so it has to bear running twice in a row.
    TearDown();
    reports.clear();
  }
}

TEST_F(ShopTest, AVideoPricePlaysAVideoAndGrantsThePackWhenItEnds) {
  Boot("{\"i\":[]}");
  Wait(1);  // a video loads
  // The single items lie below the bundles, out of view: pressed as a script would after a scroll.
  ASSERT_NE(View(PackItemID::Coins_Video), nullptr);
  View(PackItemID::Coins_Video)->btnBuy->Click();
  // Stops as soon as the purse holds exactly the 100 coins of the pack; the limit of 600 makes a
  // video that never pays out a failure instead of an endless run.
  ASSERT_TRUE(runner->RunUntil([&] { return Held(ConstantItemID::CoinId) == 100; }, 600));
  // Starts false, so a run without any video line fails. The placement is "shop" followed by the
  // pack's name.
  bool video = false;
  for (auto& r : reports)
    if (r["event"] == "video")
      video = r["completed"] == true && r["placement"] == "shopCoins_Video";
  EXPECT_TRUE(video);

  TearDown();
  reports.clear();
  // The same press with no ads to be had: the purse stays empty and a notice gives the reason.
  Boot("{\"i\":[]}", AdsMode::None);
  Wait(1);
  View(PackItemID::Coins_Video)->btnBuy->Click();
  Wait(7);
  EXPECT_EQ(Held(ConstantItemID::CoinId), 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"No ads available at this time"});
}

// Shop and skin data with a bad entry: one located line each, the entry left out, the rest kept.
// A bad claim costs only itself, as in the gift calendar.
class ShopDataTest : public ::testing::Test {
 protected:
  // Dropping the shared instance first forces a fresh load, so no catalogue from an earlier test
  // decides which item ids are known.
  void SetUp() override {
    ItemDatabase::Release();
    ASSERT_NE(ItemDatabase::Instance(), nullptr);  // the shipped catalogue
  }
  void TearDown() override { ItemDatabase::Release(); }
  // Only errors count, in logged order, so comparing the whole list also catches an extra or
  // missing line.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& l : logs.lines)
      if (l.type == LogType::Error) out.push_back(l.message);
    return out;
  }
  LogCapture logs;
};

TEST_F(ShopDataTest, ABadPackOrClaimIsLeftOutWithOneLocatedLineEach) {
  // This pack stands on both sides of the bad one. That puts the bad one at lstPack[1], the place
  // the messages must name, and shows that loading goes on after it.
  const std::string good =
      R"({"packItemID": 2, "lstItemClaim": [{"id": 1, "amount": 500}], "price": {"type": 0, "idItem": 2, "amount": 3}})";
  struct Case {
    std::string pack;
    std::vector<std::string> errors;
    // Packs left of the three loaded: 2 when the bad one is dropped, 3 when it lost only a claim.
    size_t kept;
  };
  // In the first case the only claim is unknown, so the claim and then the emptied pack give a
  // line each. In the second only the claim of amount 0 goes; the other claim keeps the pack, so
  // all 3 remain.
  const Case cases[] = {
      {R"({"packItemID": 5, "lstItemClaim": [{"id": 999, "amount": 3}], "price": {"type": 0, "idItem": 1, "amount": 250}})",
       {"Shop.json: lstPack[1].lstItemClaim[0]: unknown item id 999; claim left out",
        "Shop.json: lstPack[1]: the pack holds nothing; pack left out"},
       2},
      {R"({"packItemID": 5, "lstItemClaim": [{"id": 3, "amount": 0}, {"id": 3, "amount": 2}], "price": {"type": 0, "idItem": 1, "amount": 250}})",
       {"Shop.json: lstPack[1].lstItemClaim[0]: amount 0; claim left out"},
       3},
      {R"({"packItemID": 5, "lstItemClaim": [{"id": 3, "amount": 3}], "price": {"type": 0, "idItem": 1, "amount": -250}})",
       {"Shop.json: lstPack[1]: price.amount -250 is negative; pack left out"},
       2},
      {R"({"lstItemClaim": [{"id": 3, "amount": 3}], "price": {"type": 0, "idItem": 1, "amount": 250}})",
       {"Shop.json: lstPack[1]: no \"packItemID\"; pack left out"},
       2},
      {R"({"packItemID": 5, "lstItemClaim": [{"id": 3, "amount": 3}], "price": {"type": 0, "idItem": 1, "amount": "cheap"}})",
       {"Shop.json: lstPack[1]: price.amount is not a whole number; pack left out"},
       2},
      {R"({"packItemID": 5, "lstItemClaim": [{"id": 3, "amount": 3}], "price": {"type": 0, "idItem": 77, "amount": 250}})",
       {"Shop.json: lstPack[1]: price.idItem 77 is not in the catalogue; pack left out"},
       2},
  };
  for (const Case& c : cases) {
    // Every case needs at least one expected error, since back() on an empty vector is undefined.
    SCOPED_TRACE(c.errors.back());
    logs.Clear();
    ShopData shop;
    shop.LoadAsset(Json::parse("{\"lstPack\": [" + good + ", " + c.pack + ", " + good + "]}"),
                   "Shop.json");
    EXPECT_EQ(shop.lstPack.size(), c.kept);
    EXPECT_EQ(Errors(), c.errors);
  }
}

TEST_F(ShopDataTest, ABadSkinIsLeftOutOfTheCatalogueWithOneLocatedLine) {
  // Defines item 1, with which the balls are paid; without it their price would name an item
  // missing from this JSON.
  const std::string coin =
      R"({"kind": "Item", "icon": "item_coin", "id": 1, "price": {"type": 3, "idItem": 1, "amount": 1}})";
  struct Case {
    std::string ball;
    std::string error;
  };
  // The first two are faults within the entry, so the message gives its index, items[0]. The third
  // is well formed but paid with an item the catalogue lacks, and its message names the ball's id
  // instead.
  const Case cases[] = {
      {R"({"kind": "ItemBall", "icon": "ball_80", "id": 80, "price": {"type": 0, "idItem": 1, "amount": -5}, "ballsize": 1, "rarityType": 0})",
       "Items.json: collectors[1].items[0]: price.amount -5 is negative; ball left out"},
      {R"({"kind": "ItemBall", "icon": "ball_80", "id": 80, "price": {"type": 0, "idItem": 1, "amount": 5}, "rarityType": 0})",
       "Items.json: collectors[1].items[0]: no \"ballsize\"; ball left out"},
      {R"({"kind": "ItemBall", "icon": "ball_80", "id": 80, "price": {"type": 0, "idItem": 9, "amount": 5}, "ballsize": 1, "rarityType": 0})",
       "Items.json: collectors[1]: ball 80 is paid with item 9, which is not in the catalogue; "
       "ball left out"},
  };
  // Follows the bad ball in the same collector, so finding it shows that one bad entry does not
  // end the list.
  const std::string kept =
      R"({"kind": "ItemBall", "icon": "ball_81", "id": 81, "price": {"type": 0, "idItem": 1, "amount": 5}, "ballsize": 2, "rarityType": 1})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    logs.Clear();
    ItemDatabase db;
    // The coin's collector comes first, which makes the balls' one collectors[1] in the messages.
    db.LoadAsset(Json::parse(R"({"collectors": [{"dataType": 0, "items": [)" + coin +
                             R"(]}, {"dataType": 4, "items": [)" + c.ball + ", " + kept + "]}]}"),
                 "Items.json");
    EXPECT_EQ(db.Find(80), nullptr);
    EXPECT_NE(db.Find(81), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
  }
}

}  // namespace
}  // namespace rb::test
