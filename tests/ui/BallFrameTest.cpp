// The ball screen as a player uses it: the order of the skins, the skins a passed level hands
// out, buying (with the save right after it), using, trying after a video, and the skin the gun
// then fires.
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/render/SpriteRenderer.h"
#include "player/ConstantItemID.h"
#include "player/DataTurnPlayGame.h"
#include "progression/BallFrame.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"
#include "ui/HomeFixture.h"
#include "ui/PopupHUD.h"

namespace rb::test {
namespace {

class BallFrameTest : public HomeFixture {
 protected:
  void Boot(int coins, const std::string& profile = "{\"levelUnlock\":1}",
            AdsMode ads = AdsMode::Ready) {
    HomeFixture::Boot({{"inventory", "{\"i\":[{\"i\":1,\"a\":" + std::to_string(coins) + "}]}"},
                       {"playInfo", profile}},
                      ads);
    Wait(HomeHUD::kSlideTime + 0.1f);
    OpenTab(1);
    frame = Home()->GetFrameOnTop<BallFrame>();
    ASSERT_NE(frame, nullptr);
  }
  std::vector<int> ListedIds() const {
    std::vector<int> out;
    for (auto& v : frame->views)
      if (v && v->gameObject()->activeSelf()) out.push_back(v->item->Id());
    return out;
  }
  ViewItemBall* Entry(int id) const {
    for (auto& v : frame->views)
      if (v && v->gameObject()->activeSelf() && v->item->Id() == id) return v.get();
    return nullptr;
  }
  // The inventory a crash right now would leave: what the store has committed.
  int CommittedHolding(int id) const {
    auto after = store.Reopen();
    Json doc = Json::parse(after->GetString("inventory"), nullptr, false);
    for (auto& slot : doc["i"])
      if (slot["i"] == id) return slot["a"];
    return 0;
  }

  BallFrame* frame = nullptr;
};

TEST_F(BallFrameTest, AFreshProfileListsTheClassicBallFirstInUseThenTheSkinsForSaleByRarity) {
  Boot(0);
  const std::vector<int> ids = ListedIds();
  ASSERT_EQ(ids.size(), 16u);
  EXPECT_EQ(ids.front(), 61);
  ViewItemBall* classic = Entry(61);
  EXPECT_EQ(classic->CurrentStatus(), ViewItemBall::InUse);
  EXPECT_EQ(classic->btnAction->txtDisplay->text, "Using");
  EXPECT_FALSE(classic->btnAction->interactable);
  EXPECT_FALSE(classic->btnTry->gameObject()->activeSelf());
  // Not held, by rarity (catalogue order within one): popular, special, rare.
  int last = -1;
  for (size_t i = 1; i < ids.size(); ++i) {
    const int rarity = static_cast<int>(Entry(ids[i])->Ball()->rarityType);
    EXPECT_GE(rarity, last) << ids[i];
    last = rarity;
  }
  ViewItemBall* ember = Entry(62);
  EXPECT_EQ(ember->btnAction->txtDisplay->text, "300");
  EXPECT_TRUE(ember->priceIcon->gameObject()->activeSelf());
  EXPECT_TRUE(ember->btnTry->gameObject()->activeSelf());
  EXPECT_EQ(Entry(65)->priceDisplay->indexSelect, 1);  // priced by a level
  EXPECT_EQ(Entry(65)->txtLevel->text, "Pass level 10");
  EXPECT_EQ(Entry(64)->txtLevel->text, "EVENT");
}

TEST_F(BallFrameTest, ASkinPricedByALevelIsHandedOutOnceThatLevelIsPassed) {
  Boot(0, "{\"levelUnlock\":30,\"cLevel\":30}");
  EXPECT_EQ(Held(65), 1);  // level 10
  EXPECT_EQ(Held(69), 1);  // level 30
  EXPECT_EQ(Held(74), 0);  // level 60: not yet
  EXPECT_EQ(CommittedHolding(65), 1);
  const std::vector<int> ids = ListedIds();
  // Owned skins come after every skin for sale.
  auto place = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_GT(place(65), place(74));
  EXPECT_EQ(Entry(65)->btnAction->txtDisplay->text, "Use");
  // Granted once: opening the screen again changes nothing.
  OpenTab(2);
  OpenTab(1);
  EXPECT_EQ(Held(65), 1);
}

TEST_F(BallFrameTest, BuyingTakesTheExactPriceOrSaysTheSkinCannotBeUnlocked) {
  struct Case {
    int coins;
    bool bought;
  };
  for (const Case c : {Case{300, true}, Case{299, false}}) {
    SCOPED_TRACE(c.coins);
    Boot(c.coins);
    ASSERT_TRUE(Click("ball62"));
    EXPECT_EQ(Held(62), c.bought ? 1 : 0);
    EXPECT_EQ(Held(ConstantItemID::CoinId), c.bought ? 0 : 299);
    // Saved at once: a crash now keeps the purchase and charges it once.
    EXPECT_EQ(CommittedHolding(62), c.bought ? 1 : 0);
    EXPECT_EQ(CommittedHolding(ConstantItemID::CoinId), c.bought ? 0 : 299);
    Wait(0.5f);
    if (c.bought) {
      EXPECT_EQ(FrameLines().back(), "RewardPopup shown");
      EXPECT_EQ(Entry(62)->btnAction->txtDisplay->text, "Use");
    } else {
      EXPECT_EQ(Notices(), std::vector<std::string>{"You can unlock Ball"});
    }
    TearDown();
    reports.clear();
  }
}

TEST_F(BallFrameTest, UsingASkinChoosesItSavesTheProfileAndTheGunFiresIt) {
  Boot(0);
  Items().Add(63, 1);
  int used = 0;
  EventDispatcher::Instance().AddListener(EventKey::OnUseBall, this, 1,
                                          std::function<void()>([&] { ++used; }));
  frame->Show();  // the entries again, with the new skin owned: last in the list, out of view
  ASSERT_NE(Entry(63), nullptr);
  Entry(63)->btnAction->Click();
  EXPECT_EQ(Profile().ballID, 63);
  EXPECT_EQ(used, 1);
  EXPECT_EQ(Entry(63)->btnAction->txtDisplay->text, "Using");
  EXPECT_EQ(Entry(61)->btnAction->txtDisplay->text, "Use");  // the one before is shown again
  Json saved = Json::parse(store.Reopen()->GetString("playInfo"), nullptr, false);
  EXPECT_EQ(saved["ballID"], 63);
  EventDispatcher::Instance().RemoveListener(EventKey::OnUseBall, this, 1);

  Gun* gun = World::FindObjectOfType<Gun>();
  ASSERT_NE(gun, nullptr);
  gun->InitData(0);
  ASSERT_FALSE(gun->listBall.empty());
  EXPECT_EQ(gun->listBall.front()->icon->sprite, "ball_63");
}

TEST_F(BallFrameTest, TryingASkinAfterAVideoWearsItWithoutChoosingIt) {
  Boot(0);
  Wait(1);  // a video loads
  ASSERT_TRUE(Click("tryBall67"));
  ASSERT_TRUE(runner->RunUntil(
      [] { return ResourceManager::instance()->DataTurnPlayGame().IDBallTry == 67; }, 600));
  EXPECT_EQ(Profile().BallID(), 67);
  EXPECT_EQ(Profile().ballID, 61);
  EXPECT_EQ(Held(67), 0);
  OpenTab(2);
  OpenTab(1);
  EXPECT_EQ(ListedIds().front(), 67);
  EXPECT_EQ(Entry(67)->btnAction->txtDisplay->text, "Using");
}

TEST_F(BallFrameTest, AVideoNotWatchedToTheEndOrNotThereChangesNothing) {
  for (AdsMode mode : {AdsMode::Skip, AdsMode::None}) {
    SCOPED_TRACE(AdsModeName(mode));
    Boot(0, "{\"levelUnlock\":1}", mode);
    Wait(1);
    ASSERT_TRUE(Click("tryBall67"));
    Wait(7);
    EXPECT_EQ(ResourceManager::instance()->DataTurnPlayGame().IDBallTry, -1);
    EXPECT_EQ(Profile().BallID(), 61);
    if (mode == AdsMode::None) {
      EXPECT_EQ(Notices(), std::vector<std::string>{"No ads available at this time"});
    }
    TearDown();
    reports.clear();
  }
}

}  // namespace
}  // namespace rb::test
