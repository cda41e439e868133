// The game effects in the booted main scene: everything they take from the pools goes back on
// its timer, score texts, beams that restart instead of piling up, the warning, the flash, and
// the camera shake's priorities.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/BlockTarget.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/PoolManager.h"
#include "game/GameController.h"
#include "platform/HeadlessRunner.h"
#include "platform/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "powerups/BlockHitEffect.h"
#include "powerups/BreakBlockEffect.h"
#include "powerups/CameraShakeManager.h"
#include "powerups/GameEffect.h"
#include "powerups/LaserController.h"
#include "powerups/LaserEffect.h"
#include "powerups/SpreadBlockHitEffect.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"
#include "shooting/Gun.h"
#include "support/NoFirstLaunch.h"

namespace rb {
namespace {

// Converts seconds to the frame counts that Step takes, so 12 frames are 0.2 s and 20 * kSecond is
// 1200 frames.
constexpr int kSecond = 60;  // frames

// One level of six rows (top first) over the three empty rows; every value is the life.
std::shared_ptr<LoadResource> Level(const std::vector<std::string>& rows,
                                    const std::vector<std::string>& lives, int balls) {
  // Rows and lives are read in parallel by index, so lives needs at least as many entries as rows.
  // With six rows and the three of zeros, each list holds 9 x 9 = 81 values.
  auto data = std::make_shared<LoadResource>();
  std::string ids, values;
  // The comma goes in front of every row but the first, so the joined list has no empty value at
  // either end.
  auto add = [](std::string& list, const std::string& row) {
    list += (list.empty() ? "" : ",") + row;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    add(ids, rows[i]);
    add(values, lives[i]);
  }
  for (int i = 0; i < 3; ++i) {
    add(ids, "0,0,0,0,0,0,0,0,0");
    add(values, "0,0,0,0,0,0,0,0,0");
  }
  // Each list gets a single entry, so index 0 is the only level that can be started from this
  // data.
  data->dataID = {ids};
  data->dataValue = {values};
  data->dataBallCount = {balls};
  return data;
}

// Boots the scene anew for each test and keeps the pool count of the idle board. Tests then state
// pool use relative to that count, so they don't depend on how many bricks and balls the level
// takes.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Matrix rows 6..1 from the top: bricks of life 2 across row 5, an area breaker of life 1 in
    // row 3, column 4, between two bricks of life 9.
    LoadResource::SetInstance(
        Level({"0,0,0,0,0,0,0,0,0", "1,1,1,1,1,1,1,1,1", "0,0,0,0,0,0,0,0,0", "0,0,0,1,10,1,0,0,0",
               "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"},
              {"0,0,0,0,0,0,0,0,0", "2,2,2,2,2,2,2,2,2", "0,0,0,0,0,0,0,0,0", "0,0,0,9,1,9,0,0,0",
               "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"},
              10));
    // The level data is already installed at this point, ahead of the boot and of Start(0), which
    // plays its only level. The fixed seed keeps runs repeatable.
    HeadlessConfig config;
    config.seed = 5;
    config.bootScene = GameSceneIndex::Main;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner->Boot());
    session = std::make_unique<LevelSession>();
    std::string error;
    ASSERT_TRUE(session->Start(0, &error)) << error;
    session->gun()->TurnOffHand();
    effects = World::FindObjectOfType<GameEffect>();
    ASSERT_NE(effects, nullptr);
    runner->Step();
    // Taken after the level has started and one frame has run, but before a test plays any effect.
    // Taken earlier, it could miss board objects, and the later comparisons would be off.
    inUse = PoolManager::Instance()->SpawnedCount();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the session works on objects of the runner's world, so it goes
    // first. This also runs when an assertion in SetUp fails, and resetting a pointer that was
    // never filled does nothing.
    session.reset();
    runner.reset();
    LoadResource::ResetInstance();
  }
  BlockTarget* Brick(int row, int col) { return session->controller()->BlockAt(row, col); }
  template <class T>
  int Shown() {
    // The tests expect 0 here once effects have ended, so copies resting in a pool must not be
    // counted.
    return static_cast<int>(World::FindObjectsOfType<T>().size());
  }
  std::vector<std::string> ShownTexts() {
    // Score texts are told from the scene's other labels only by their leading plus sign, as in
    // "+10". A label without one is skipped.
    std::vector<std::string> out;
    for (Text* t : World::FindObjectsOfType<Text>())
      if (!t->text.empty() && t->text[0] == '+') out.push_back(t->text);
    return out;
  }
  int InUse() { return PoolManager::Instance()->SpawnedCount(); }

  std::unique_ptr<HeadlessRunner> runner;
  std::unique_ptr<LevelSession> session;
  // Not owned: it points into the runner's world and is stale once TearDown has reset the runner.
  GameEffect* effects = nullptr;
  // This and the next member are set up with the fixture, so they already hold when SetUp boots
  // the scene, and they last until after TearDown.
  SlotScope emptySlots_ = Slots::AllowEmpty();  // no screens above the rules here
  test::NoFirstLaunch noFirstLaunch_;           // the level is started from code
  int inUse = 0;                                // bricks and balls of the board, in use all along
};

TEST_F(EffectsTest, ATurnsHitsBreaksAndScoreTextsAllGoBackToTheirPools) {
  ASSERT_TRUE(session->Fire({0, 1}));  // straight up into the area breaker
  // Effects come and go within the turn, so the highest value of each count is kept frame by
  // frame. Looking only after the turn could find them already gone.
  int most = InUse(), spreads = 0, chips = 0, texts = 0;
  ASSERT_TRUE(session->RunTurn(
      [&] {
        runner->Step();
        most = std::max(most, InUse());
        spreads = std::max(spreads, Shown<SpreadBlockHitEffect>());
        chips = std::max(chips, Shown<ParticleSystem>());
        texts = std::max(texts, static_cast<int>(ShownTexts().size()));
      },
      20 * kSecond));
  EXPECT_GT(spreads, 0);
  EXPECT_GT(chips, 0);
  EXPECT_GT(texts, 0);
  // Without a peak above the idle count, the check that everything came back would also pass if
  // nothing had ever been taken.
  EXPECT_GT(most, inUse);
  runner->Step(2 * kSecond);
  EXPECT_EQ(InUse(), inUse) << "every effect copy is back in its pool";
  EXPECT_EQ(Shown<SpreadBlockHitEffect>(), 0);
  EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(EffectsTest, BurstsBeamsAndLinesReturnOnTheirTimersAndTheWinEffectHides) {
  effects->PlayBombEffect();
  effects->PlayBrick9Effect(Brick(3, 4)->transform().position());
  effects->PlayLaserEffect(LaserDirection::VerticalAndHorzirontal, Brick(5, 0));
  effects->LazerEffect()->PlayEffect({1, 2, 0});
  effects->PlayWinEffect();
  runner->Step();
  // The terms follow the calls above: one copy for the bomb, one for the brick effect, four beams
  // for both directions and two for the lines, 8 in all. The win effect adds none, as it is an
  // object of the scene that is switched on and off.
  EXPECT_EQ(InUse(), inUse + 1 + 1 + 4 + 2);
  EXPECT_TRUE(effects->winEffect->gameObject()->activeSelf());
  runner->Step(kSecond + 10);
  EXPECT_EQ(InUse(), inUse);
  EXPECT_FALSE(effects->winEffect->gameObject()->activeSelf());
}

TEST_F(EffectsTest, ThreeScoreEventsInOneFrameShowThreeTexts) {
  auto& bus = EventDispatcher::Instance();
  // The first number is the gain and the second the running total: 10, then 10 + 20 = 30, then 30
  // + 30 = 60. The texts must show the gains, so "+60" would be wrong.
  bus.Dispatch(EventKey::ScoreChangedParam{10, 10, Brick(5, 0)});
  bus.Dispatch(EventKey::ScoreChangedParam{20, 30, Brick(5, 1)});
  bus.Dispatch(EventKey::ScoreChangedParam{30, 60, Brick(5, 2)});
  runner->Step();
  std::vector<std::string> texts = ShownTexts();
  // Sorted so that the check doesn't depend on the order in which the world lists its objects.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"+10", "+20", "+30"}));
  runner->Step(kSecond);
  EXPECT_TRUE(ShownTexts().empty()) << "back within 0.8 s";
}

TEST_F(EffectsTest, ASecondHitWithinTheBeamsLifeRestartsThemInsteadOfAddingMore) {
  BlockTarget* brick = Brick(5, 0);  // column 0: x -4
  effects->PlayLaserEffect(LaserDirection::Horzirontal, brick);
  runner->Step();
  ASSERT_EQ(Shown<LaserController>(), 2);
  EXPECT_TRUE(brick->CanPlayEffect);
  // The right beam reaches the right wall's face at x 4.5, 8.5 units away.
  for (LaserController* beam : World::FindObjectsOfType<LaserController>())
    if (beam->laserInfo.Type == LaserController::LaserType::Right) {
      // Point 1 is the beam's far end measured from the brick: 4.5 - (-4) = 8.5. In world
      // coordinates it would be 4.5.
      EXPECT_NEAR(beam->line->GetPosition(1).x, 8.5f, 0.05f);
    }
  runner->Step(12);  // 0.2 s
  // This asks for both directions, yet no vertical beams may join while the first pair runs. The
  // running pair only starts its time again.
  effects->PlayLaserEffect(LaserDirection::VerticalAndHorzirontal, brick);
  runner->Step(12);  // 0.4 s after the first, 0.2 s after the restart
  EXPECT_EQ(Shown<LaserController>(), 2) << "the same two beams, restarted";
  runner->Step(12);
  // Now 24 frames after the restart the beams are gone. The previous check came 25 frames after
  // the first hit, so beams that had not been restarted would have ended by then.
  EXPECT_EQ(Shown<LaserController>(), 0);
  EXPECT_FALSE(brick->CanPlayEffect);
}

TEST_F(EffectsTest, WarningShowsAsTheRulesAskAndTheBombFlashFades) {
  GameController* rules = session->controller();
  rules->ShowWarningLose(true);
  EXPECT_TRUE(effects->warning->activeSelf());
  rules->ShowWarningLose(false);
  EXPECT_FALSE(effects->warning->activeSelf());

  BlockTarget* brick = Brick(5, 0);
  auto* hit = brick->GetComponent<BlockHitEffect>();
  ASSERT_NE(hit, nullptr);
  brick->PlayWhiteEffect();
  runner->Step(12);  // 0.2 s: at full white
  EXPECT_TRUE(hit->whiteFrame->IsEnabled());
  EXPECT_GT(hit->whiteFrame->color.a, 0.95f);
  // 26 frames after the start the flash must be over in both ways: the renderer is off and its
  // alpha is exactly 0.
  runner->Step(14);
  EXPECT_FALSE(hit->whiteFrame->IsEnabled());
  EXPECT_EQ(hit->whiteFrame->color.a, 0);
}

TEST_F(EffectsTest, ABreakWhileTheLastOnesParticlesPlayGivesThoseBackFirst) {
  auto* particles = Brick(5, 0)->GetComponent<BreakBlockEffect>();
  ASSERT_NE(particles, nullptr);
  GameObject* container = session->loader()->BlockContainer();
  particles->PlayEffect(container, {0, 0, 0});
  ParticleSystem* first = particles->effectClone.get();
  ASSERT_NE(first, nullptr);
  particles->PlayEffect(container, {1, 0, 0});
  EXPECT_NE(particles->effectClone.get(), first);
  // The first copy is still read here after being replaced, which relies on the pool keeping
  // returned copies alive. No frame has run since, so it was the second call that gave it back,
  // not its timer.
  EXPECT_FALSE(PoolManager::Instance()->HasSpawned(first->gameObject()));
  EXPECT_EQ(InUse(), inUse + 1);
  runner->Step(kSecond);
  EXPECT_EQ(InUse(), inUse);
}

TEST_F(EffectsTest, ShakesKeepTheStrongerOneRunningAndComeBackToRest) {
  auto* shakes = CameraShakeManager::Instance();
  ASSERT_NE(shakes, nullptr);
  // The shake moves this object's local position, whose rest value is zero, so the vector's length
  // tells how far the camera is off.
  GameObject* rig = shakes->currentCamera.get();
  shakes->ShakeCamera(CameraShakeType::Strong);
  runner->Step(3);
  EXPECT_EQ(shakes->CurrentPriority(), 3);
  EXPECT_GT(rig->transform().localPosition().Magnitude(), 0);
  shakes->ShakeCamera(CameraShakeType::Weak);  // ignored
  EXPECT_EQ(shakes->CurrentPriority(), 3);
  runner->Step(kSecond);
  // A priority of -1 means that no shake is running.
  EXPECT_EQ(shakes->CurrentPriority(), -1);
  EXPECT_NEAR(rig->transform().localPosition().Magnitude(), 0, 1e-6);

  shakes->ShakeCamera(CameraShakeType::Weak);
  EXPECT_EQ(shakes->CurrentPriority(), 1);
  shakes->ShakeCamera(CameraShakeType::Strong);  // replaces it
  EXPECT_EQ(shakes->CurrentPriority(), 3);
  // Lets the strong shake run out first. Otherwise IsShaking below would still be true because of
  // it, whatever the Normal request did.
  runner->Step(kSecond);

  // With this entry's use flag off, a Normal request must leave the resting camera alone and its
  // priority at -1.
  shakes->typeInfors[2].use = false;
  shakes->ShakeCamera(CameraShakeType::Normal);
  EXPECT_FALSE(shakes->IsShaking());
  EXPECT_EQ(shakes->CurrentPriority(), -1);
}

}  // namespace
}  // namespace rb
