// Bricks: the kind table, one hit and breaking with its announcements, lasers at the board
// change, the extra-ball pickup, booster parts, sprite bands and the undo snapshot.
#include "board/BlockTarget.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "core/EventKey.h"
#include "platform/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"

namespace rb::test {
namespace {

// Counts the break announcements.
struct BreakEvents {
  // The listeners are registered under this object and the numbers 1 to 3, and the destructor must
  // remove them with the same pairs.
  BreakEvents() {
    auto& bus = EventDispatcher::Instance();
    bus.AddListener<EventKey::OnSquareDisableParam>(
        this, 1,
        std::function<void(EventKey::OnSquareDisableParam)>(
            [this](EventKey::OnSquareDisableParam e) { broken.push_back(e.Block); }));
    bus.AddListener<EventKey::QuestUpdateValue>(
        this, 2,
        std::function<void(EventKey::QuestUpdateValue)>([this](EventKey::QuestUpdateValue e) {
          // Other quest types travel on the same event, so only brick breaking is added up.
          if (e.questType == TypeMission::BreakBricks) quests += e.amount;
        }));
    bus.AddListener(EventKey::OnSquareTouch, this, 3, std::function<void()>([this] { ++touches; }));
  }
  // The dispatcher outlives this object and the lambdas capture its address, so a listener left
  // behind would write into a dead object.
  ~BreakEvents() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener<EventKey::OnSquareDisableParam>(this, 1);
    bus.RemoveListener<EventKey::QuestUpdateValue>(this, 2);
    bus.RemoveListener(EventKey::OnSquareTouch, this, 3);
  }
  // Kept in order and with repeats, so a brick announced twice shows up as two entries.
  std::vector<BlockTarget*> broken;
  int quests = 0;
  int touches = 0;
};

// Only counts its calls, so a test can tell a booster attack from the damage the hit itself does.
class CountingBooster : public BrickBoosterPart {
  REBOUND_COMPONENT(CountingBooster)
 public:
  void Attack(BlockTarget&) override { ++attacks; }
  void Prepare() override { ++prepared; }
  int attacks = 0;
  int prepared = 0;
};

// Keeps the sprite of each hit and the position of the latest one, and counts breaks and white
// flashes.
class RecordingHitEffect : public BlockHitEffectBase {
  REBOUND_COMPONENT(RecordingHitEffect)
 public:
  void StartHit(const std::string& sprite, Vector3 at) override {
    hits.push_back(sprite);
    lastAt = at;
  }
  void StartBreak(Vector3) override { ++breaks; }
  void PlayWhite() override { ++whites; }
  std::vector<std::string> hits;
  Vector3 lastAt;
  int breaks = 0;
  int whites = 0;
};

class BlockTargetTest : public BoardTest {
 protected:
  // One row of bricks in matrix row 1 (local y 0) of a four-row level with `balls` balls.
  void LoadRow(const std::string& row, int balls = 10) {
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would run
    // on with whatever board is there.
    ASSERT_TRUE(Load(AddLevel(WithEmptyBottom({row}), balls)));
  }
  // Tests compare this with an earlier reading, not with a fixed number.
  int BrokenBricks() { return resources->Inventory().GetItem(ConstantItemID::Brick).a; }
};

// Each cell is written as id:life. All nine ask for life 5, but the lasers start with 9999 and the
// pickup with 1, so for these kinds the written life is ignored.
TEST_F(BlockTargetTest, EveryKindGetsItsTagLifeAndFlags) {
  LoadRow("1:5 7:5 8:5 9:5 10:5 18:5 19:5 20:5 21:5");
  const struct {
    int id;
    const char* tag;
    int life;
    bool counted, hitDame, skill, ko;
  } kinds[] = {
      {1, "Block", 5, true, true, false, false},
      {7, "Block", 5, true, true, false, true},
      {8, "Block", 5, true, true, false, true},
      {9, "Block", 5, true, true, false, true},
      {10, "Block", 5, true, true, false, true},
      {18, "Laser", 9999, false, false, true, false},
      {19, "Laser", 9999, false, false, true, false},
      {20, "Laser", 9999, false, false, true, false},
      {21, "BallPlus", 1, false, true, false, false},
  };
  // Column c holds kinds[c], so the row text and the table must keep the same order.
  for (int c = 0; c < 9; ++c) {
    const auto& k = kinds[c];
    BlockTarget* b = At(1, c);
    ASSERT_NE(b, nullptr) << k.id;
    BlockView* v = b->View();
    EXPECT_EQ(b->BlockType(), k.id);
    EXPECT_EQ(b->gameObject()->tag, k.tag) << k.id;
    EXPECT_NE(b->GetComponent<Collider2D>(), nullptr) << k.id;
    EXPECT_EQ(b->CurrentHP(), k.life) << k.id;
    EXPECT_EQ(b->MaxHP(), k.life) << k.id;
    EXPECT_EQ(b->IsBlock(), k.counted) << k.id;
    EXPECT_EQ(v->IsHitDame(), k.hitDame) << k.id;
    EXPECT_EQ(b->IsSkill(), k.skill) << k.id;
    EXPECT_EQ(v->IsKO(), k.ko) << k.id;
    EXPECT_EQ(v->Damage(), 1);
  }
  // Ordinary ids above 21 behave as id 1.
  LoadRow("22:4 25:2 0 0 0 0 0 0 0");
  EXPECT_EQ(At(1, 0)->gameObject()->tag, "Block");
  EXPECT_TRUE(At(1, 1)->IsBlock());
  EXPECT_EQ(At(1, 1)->CurrentHP(), 2);
}

TEST_F(BlockTargetTest, ABrickOfLifeOneBreaksOnceAndAnnouncesIt) {
  LoadRow("1:1 1:3 0 0 0 0 0 0 0");
  BreakEvents events;
  const int before = BrokenBricks();
  BlockTarget* b = At(1, 0);
  // Without an argument a hit takes one life, which is all this brick has.
  EXPECT_TRUE(b->TakeDamage());
  EXPECT_FALSE(Shown(b));
  EXPECT_EQ(BrokenBricks(), before + 1);
  // Comparing the whole list checks both which brick broke and that it was announced once.
  EXPECT_EQ(events.broken, std::vector<BlockTarget*>{b});
  EXPECT_EQ(events.quests, 1);
  EXPECT_EQ(events.touches, 1);

  // A hidden brick takes no hit, and neither knock-out nor heavy damage breaks it twice.
  EXPECT_FALSE(b->TakeDamage());
  b->KnockOut();
  b->TakeDamage(5);
  EXPECT_EQ(events.broken.size(), 1u);
  EXPECT_EQ(BrokenBricks(), before + 1);

  BlockTarget* tough = At(1, 1);
  EXPECT_TRUE(tough->TakeDamage());
  EXPECT_EQ(tough->CurrentHP(), 2);
  EXPECT_EQ(tough->m_textHP->text, "2");
  EXPECT_TRUE(Shown(tough));
  // The earlier hit left life 2, so damage 2 brings it to exactly 0, which breaks the brick.
  tough->TakeDamage(2);
  EXPECT_FALSE(Shown(tough));
  EXPECT_EQ(events.broken.size(), 2u);
}

TEST_F(BlockTargetTest, LaserLosesALifePerPassAndBreaksAtTheBoardChange) {
  LoadRow("18 19 0 0 0 0 0 0 0");
  BreakEvents events;
  BlockTarget* hit = At(1, 0);
  // Three hits take 9999 to 9996. A laser does not break by running out of life here: being hit
  // marks it to go at the next board change.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(hit->TakeDamage());
  EXPECT_EQ(hit->CurrentHP(), 9996);
  EXPECT_TRUE(Shown(hit));
  EXPECT_TRUE(events.broken.empty());

  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
  EXPECT_FALSE(Shown(hit));
  EXPECT_TRUE(Shown(At(1, 1)));  // never hit: stays
  EXPECT_EQ(events.broken, std::vector<BlockTarget*>{hit});
  EXPECT_EQ(events.quests, 0);  // not counted
  // A second board change must not announce the hidden laser again, nor break the one that was
  // never hit.
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
  EXPECT_EQ(events.broken.size(), 1u);
}

TEST_F(BlockTargetTest, ExtraBallPickupBreaksOnTheFirstPassAndIsNotCounted) {
  LoadRow("21 0 0 0 0 0 0 0 0");
  BreakEvents events;
  BlockTarget* pickup = At(1, 0);
  EXPECT_TRUE(pickup->TakeDamage());
  EXPECT_FALSE(Shown(pickup));
  EXPECT_EQ(events.broken.size(), 1u);
  // The announcement still carries the pickup. Its IsBlock is false, and the quest total stays at
  // 0.
  EXPECT_FALSE(events.broken[0]->IsBlock());
  EXPECT_EQ(events.quests, 0);
}

TEST_F(BlockTargetTest, BoosterPartsAttackOnHitsAndOnBreaking) {
  LoadRow("1:3 1:1 0 0 0 0 0 0 0");
  BlockTarget* b = At(1, 0);
  auto* thunder = b->gameObject()->AddComponent<CountingBooster>();
  auto* missile = b->gameObject()->AddComponent<CountingBooster>();
  auto* effect = b->gameObject()->AddComponent<RecordingHitEffect>();
  b->thunder = thunder;
  b->missile = missile;
  b->blockHitEffect = effect;
  // The parts were attached after the board was built, so Init runs again to prepare them.
  b->Init();
  EXPECT_EQ(thunder->prepared, 1);

  b->TakeDamage();  // not marked yet: no attack
  EXPECT_EQ(thunder->attacks, 0);
  b->TurnOnThunder(true);
  b->TurnOnMissile(true);
  // Both marks are on, and the thunder sprite wins over the missile one.
  EXPECT_EQ(b->IconSprite(), BrickTemplates::ThunderSprite);
  EXPECT_TRUE(b->IsBooster());
  b->TakeDamage();
  EXPECT_EQ(thunder->attacks, 1);
  // Life goes 3, 2, 1 over the first two hits, so this one breaks the brick.
  b->TakeDamage(5);  // heavy damage sets off no booster attack, but breaking fires the missile
  EXPECT_EQ(thunder->attacks, 1);
  EXPECT_EQ(missile->attacks, 1);
  // All three hits are recorded, the breaking one included.
  EXPECT_EQ(effect->hits.size(), 3u);
  // Column 0 lies at x -4 and matrix row 1 at y 0.
  EXPECT_EQ(effect->lastAt, Vector3(-4, 0, 0));
  EXPECT_EQ(effect->breaks, 1);

  b->PlayWhiteEffect();
  EXPECT_EQ(effect->whites, 1);
  // A fresh spawn clears the marks.
  b->Init();
  EXPECT_FALSE(b->IsBooster());
}

TEST_F(BlockTargetTest, SpriteBandFollowsLifeOverTheLevelsBallCount) {
  // With 10 balls the lives 18, 4, 5 and 8 give ratios 1.8, 0.4, 0.5 and 0.8, hence bands 7, 0, 1
  // and 2.
  LoadRow("1:18 1:4 1:5 1:8 0 0 0 0 0", 10);
  EXPECT_EQ(At(1, 0)->IconSprite(), BrickTemplates::BandSprite(1, 7));
  EXPECT_EQ(At(1, 1)->IconSprite(), BrickTemplates::BandSprite(1, 0));
  EXPECT_EQ(At(1, 2)->IconSprite(), BrickTemplates::BandSprite(1, 1));
  EXPECT_EQ(At(1, 3)->IconSprite(), BrickTemplates::BandSprite(1, 2));
  EXPECT_EQ(At(1, 0)->BlockIcon()->sprite, BrickTemplates::BandSprite(1, 7));
  // 12 / 10 is 1.2, the lower edge of band 4, so the sprite follows the current life and not the
  // starting one.
  At(1, 0)->SetCurrentHP(12);
  EXPECT_EQ(At(1, 0)->IconSprite(), BrickTemplates::BandSprite(1, 4));
  At(1, 3)->TurnOnLaser(true);
  EXPECT_EQ(At(1, 3)->IconSprite(), BrickTemplates::LaserMarkSprite);

  // With no balls at all the ratio is infinite: the heaviest band, never a crash.
  LoadRow("1:1 18 0 0 0 0 0 0 0", 0);
  EXPECT_EQ(At(1, 0)->IconSprite(), BrickTemplates::BandSprite(1, 7));
  // Id 18 shows its default sprite whatever the ratio.
  EXPECT_EQ(At(1, 1)->IconSprite(), BrickTemplates::DefaultSprite(18));
}

TEST_F(BlockTargetTest, UndoRestoresLifeAndShowsOnlyBricksAtOrBelowTheTopRow) {
  LoadRow("1:2 1:3 18 0 0 0 0 0 0");
  BlockTarget* low = At(1, 0);
  BlockTarget* high = At(1, 1);
  BlockTarget* laser = At(1, 2);
  // The bricks are placed before their state is saved, so 3 and 6 are the heights Undo has to
  // bring back. The top shown row lies at y 5, which puts one brick inside the shown rows and one
  // above them.
  low->transform().SetLocalPosition({-4, 3, 0});
  high->transform().SetLocalPosition({-3, 6, 0});
  for (BlockTarget* b : {low, high, laser}) b->SavePreState();

  // The three cover different cases: low breaks at once, high drops from 3 to 2 and survives, and
  // the laser waits for the board change.
  low->TakeDamage(2);
  high->TakeDamage();
  laser->TakeDamage();
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);  // the hit laser breaks
  ASSERT_FALSE(Shown(laser));
  for (BlockTarget* b : {low, high}) {
    Vector3 p = b->transform().localPosition();
    // Moves both bricks down one row by hand, as a descent would, so Undo has a move to take back.
    b->transform().SetLocalPosition({p.x, p.y - 1, 0});
  }

  for (BlockTarget* b : {low, high, laser}) b->Undo();
  EXPECT_TRUE(Shown(low));
  EXPECT_EQ(low->CurrentHP(), 2);
  EXPECT_FALSE(Shown(high));  // restored above the shown rows: hidden
  EXPECT_EQ(high->CurrentHP(), 3);
  EXPECT_TRUE(Shown(laser));
  EXPECT_EQ(laser->CurrentHP(), 9999);
  // Life and visibility are checked right after Undo. The heights are read only after 0.6 s, which
  // leaves time for a gradual move back.
  Run(0.6f);
  EXPECT_EQ(LocalY(low), 3.f);
  EXPECT_EQ(LocalY(high), 6.f);
  EXPECT_EQ(low->transform().localPosition().x, -4.f);

  // The laser came back once; broken again, it stays broken.
  laser->SavePreState();
  laser->TakeDamage();
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
  laser->Undo();
  EXPECT_FALSE(Shown(laser));

  // A brick that may not come back stays broken.
  low->SavePreState();
  low->TakeDamage(2);
  // The ban comes after the state was saved and the brick broken, and it still wins: life stays 0
  // although 2 was saved.
  low->SetCannotUndo();
  low->Undo();
  EXPECT_FALSE(Shown(low));
  EXPECT_EQ(low->CurrentHP(), 0);
}

}  // namespace
}  // namespace rb::test
