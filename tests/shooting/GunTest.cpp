// The gun in the main scene: aiming by pointer and slider, the guide lines, the volley count,
// the more-balls powerup, the recall and the aiming hand.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/BlockTarget.h"
#include "board/TemplateCached.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/BasicController.h"
#include "game/GamesSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/DataTurnPlayGame.h"
#include "player/GameResource.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "player/TutorialSystemData.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"
#include "shooting/SliderController.h"
#include "ui/IngameHUD.h"
#include "shooting/TurnFixture.h"

namespace rb::test {
namespace {

constexpr Row kEmpty{};
// A hard brick in the bottom-left corner keeps the level going while shots fly up column 4.
const TestLevel kOpenField{{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{1, 0, 0, 0, 0, 0, 0, 0, 0}}},
                           {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{99, 0, 0, 0, 0, 0, 0, 0, 0}}},
                           20};

class GunTest : public TurnFixture {
 protected:
  Gun* gun() { return session->gun(); }
  Vector2 Screen(Vector2 world) {
    return Camera::main()->WorldToScreenPoint(Vector3(world.x, world.y, 0));
  }
  void Press(Vector2 world) {
    Input::QueuePointer(PointerEventKind::Down, Screen(world));
    Step();
  }
  void Drag(Vector2 world) {
    Input::QueuePointer(PointerEventKind::Move, Screen(world));
    Step();
  }
  void Release(Vector2 world) {
    Input::QueuePointer(PointerEventKind::Up, Screen(world));
    Step();
  }
  bool Fired() { return !gun()->activeBall.empty(); }
  static void ExpectNear(Vector3 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
  }
};

TEST_F(GunTest, HoldDrawsTheGuideLineAndReleaseFires) {
  Boot({kOpenField});
  Press({0, 2});
  LineRenderer* line = gun()->guideLine.get();
  ASSERT_TRUE(line->IsEnabled());
  // Straight up: contact centre under the top wall, then straight down onto the bottom line.
  ASSERT_EQ(line->positionCount(), 3);
  ExpectNear(line->GetPosition(0), {0, -5.6f});
  ExpectNear(line->GetPosition(1), {0, 5.8f});
  ExpectNear(line->GetPosition(2), {0, -6});
  EXPECT_NEAR(line->material.GetFloat("_RepeatCount"), 5 * (11.4f + 11.6f), 1e-2);
  EXPECT_TRUE(gun()->pointDefault->activeSelf());
  EXPECT_FALSE(Fired());
  Release({0, 2});
  EXPECT_TRUE(Fired());
  EXPECT_FALSE(line->IsEnabled());
  EXPECT_FALSE(gun()->pointDefault->activeSelf());
}

TEST_F(GunTest, GoldenLineFollowsFourCastsAndShowsItsBouncePoints) {
  Boot({kOpenField});
  gun()->UsingGoldenAim();
  ASSERT_TRUE(gun()->goldenAim);
  Press({0, 2});
  LineRenderer* line = gun()->perfectLine.get();
  ASSERT_TRUE(line->IsEnabled());
  EXPECT_FALSE(gun()->guideLine->IsEnabled());
  ASSERT_EQ(line->positionCount(), 5);
  const Vector2 expected[] = {{0, -5.6f}, {0, 5.8f}, {0, -5.8f}, {0, 5.8f}, {0, -6}};
  for (int i = 0; i < 5; ++i) ExpectNear(line->GetPosition(i), expected[i]);
  EXPECT_NEAR(line->material.GetFloat("_RepeatCount"), 5 * (11.4f + 3 * 11.6f), 1e-2);
  // Marker 1 sits on a contact at the bottom line, which does not count as above it.
  EXPECT_TRUE(gun()->pointCollision[0]->activeSelf());
  EXPECT_FALSE(gun()->pointCollision[1]->activeSelf());
  EXPECT_TRUE(gun()->pointCollision[2]->activeSelf());
  EXPECT_FALSE(gun()->pointDefault->activeSelf());
}

// A release that would fire nothing leaves the volley in the gun.
struct NoShotCase {
  const char* name;
  Vector2 press;
  Vector2 release;
  int extraFingers;
  bool lineHidden;  // a release that is not a release leaves the line as it was
};

class GunNoShotTest : public GunTest, public ::testing::WithParamInterface<NoShotCase> {};

TEST_P(GunNoShotTest, FiresNothing) {
  const NoShotCase& c = GetParam();
  Boot({kOpenField});
  // The gun's own reading of the pointer: without the panel's buttons under the floor, where a
  // release is a press on them.
  if (IngameHUD::HasInstance()) IngameHUD::Instance()->gameObject()->SetActive(false);
  Input::SetExtraTouches(c.extraFingers);
  Press(c.press);
  Drag(c.release);
  Release(c.release);
  Step(3);
  Input::SetExtraTouches(0);
  EXPECT_FALSE(Fired());
  if (c.lineHidden) {
    EXPECT_FALSE(gun()->guideLine->IsEnabled());
  }
  EXPECT_TRUE(gun()->CanShoot());
  // Whatever the drag pointed it at, the barrel stands upright again.
  EXPECT_NEAR(gun()->transform().up().x, 0, 1e-4);
  EXPECT_NEAR(gun()->transform().up().y, 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GunNoShotTest,
    ::testing::Values(
        // The first contact of a flat aim lies below the bottom line's lock.
        NoShotCase{"AimAtOrBelowTheBottomLine", {4, -5.5f}, {4, -5.5f}, 0, true},
        // A drag down into the floor and released there.
        NoShotCase{"DraggedIntoTheFloor", {0, 2}, {3, -7.5f}, 0, true},
        // Touches at or above world y 7 never aim, and the drag there hides the line.
        NoShotCase{"TouchAboveTheLockTop", {0, 7.5f}, {0, 7.5f}, 0, true},
        NoShotCase{"DraggedUpIntoTheLockTop", {0, 2}, {0, 7.2f}, 0, true},
        NoShotCase{"SecondFinger", {0, 2}, {0, 2}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunTest, SliderAimsOnTheUpperHalfCircle) {
  Boot({kOpenField});
  GameObject* holder = GameObject::Create("Aim Slider");
  auto* slider = holder->AddComponent<Slider>();
  slider->minValue = -90;
  slider->maxValue = 90;
  gun()->slider = slider;
  struct Case {
    float value;
    Vector2 direction;
  };
  const Case cases[] = {{0, {0, 90}}, {90, {-90, 0}}, {-90, {90, 0}}, {54, {-54, 72}}};
  for (const Case& c : cases) {
    slider->SetValue(c.value);
    gun()->HandSlider();
    EXPECT_NEAR(gun()->dirUsingSlider.x, c.direction.x, 1e-3) << c.value;
    EXPECT_NEAR(gun()->dirUsingSlider.y, c.direction.y, 1e-3) << c.value;
  }
}

TEST_F(GunTest, SliderControllerAimsWhileHeldAndFiresOnRelease) {
  Boot({kOpenField});
  GameObject* holder = GameObject::Create("Aim Slider");
  holder->SetActive(false);
  auto* slider = holder->AddComponent<Slider>();
  slider->minValue = -90;
  slider->maxValue = 90;
  auto* controller = holder->AddComponent<SliderController>();
  controller->slider = slider;
  holder->SetActive(true);
  gun()->slider = slider;

  PointerEventData press;
  controller->OnPointerDown(press);
  EXPECT_TRUE(gun()->slideUsing);
  slider->SetValue(-30);
  EXPECT_TRUE(gun()->guideLine->IsEnabled()) << "moving the slider draws the line";
  EXPECT_NEAR(gun()->directShoot.x, 30, 1e-3);
  EXPECT_FALSE(Fired());
  controller->OnPointerUp(press);
  ASSERT_TRUE(Fired());
  EXPECT_FALSE(gun()->guideLine->IsEnabled());
  EXPECT_EQ(slider->value(), 0) << "the slider springs back to the middle";
  EXPECT_NEAR(gun()->directShoot.x, 30, 1e-3) << "springing back does not re-aim the volley";
}

TEST_F(GunTest, BallsWearTheSizeOfTheChosenOrTriedSkin) {
  Boot({kOpenField});
  ResourceManager* resources = ResourceManager::instance();
  ASSERT_NE(resources, nullptr);
  struct Case {
    int ballID;
    int tried;
    float scale;  // Large 0.6, Medium 0.5, Small 0.4
  };
  // 61 and 62 are medium, 63 small, 66 large in the shipped catalogue; 999 is no skin at all.
  const Case cases[] = {{61, -1, 0.5f}, {63, -1, 0.4f}, {61, 66, 0.6f}, {999, -1, 0.6f}};
  for (const Case& c : cases) {
    resources->PlayerInfo().ballID = c.ballID;
    resources->DataTurnPlayGame().IDBallTry = c.tried;
    gun()->ReGenerateBall();
    for (auto& ball : gun()->listBall) {
      ASSERT_NEAR(ball->transform().localScale().x, c.scale, 1e-6) << c.ballID << "/" << c.tried;
    }
  }
  resources->DataTurnPlayGame().IDBallTry = -1;
}

TEST_F(GunTest, CountTextCountsTheLandingsThenShowsTheNextVolley) {
  Boot({kOpenField});
  Text* text = gun()->txtShootCount.get();
  ASSERT_EQ(text->text, "x20");
  std::vector<std::string> shown;
  ASSERT_TRUE(session->Fire({0, 1}));
  EXPECT_FALSE(text->gameObject()->activeSelf()) << "hidden while the volley leaves";
  for (int frame = 0; frame < 60 * 20 && !session->TurnOver(); ++frame) {
    Step();
    if (text->gameObject()->activeSelf() && (shown.empty() || shown.back() != text->text))
      shown.push_back(text->text);
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= 20; ++i) expected.push_back("x" + std::to_string(i));
  // The last landing reloads at once: "x20" is both the count and the next volley.
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(text->text, "x20");
  // Under the landing line, where neither the barrel nor the guide dots pass over it.
  ExpectNear(text->transform().position(), {0, -6 - 0.45f});
}

TEST_F(GunTest, LostBallsAreMadeAgainOrCountedSoTheTurnEnds) {
  Boot({kOpenField});
  Object::DestroyImmediate(gun()->listBall[3]->gameObject());
  PlayTurn({0, 1});
  EXPECT_EQ(gun()->activeBall.size(), 20u) << "the set is made whole before the volley";
  // Without a template nothing replaces a lost ball: the volley is one short and still ends.
  Handle<Ball> keep = gun()->ballTemplate;
  gun()->ballTemplate = nullptr;
  TemplateCached::Instance()->Ball = nullptr;
  Object::DestroyImmediate(gun()->listBall[5]->gameObject());
  PlayTurn({0, 1});
  EXPECT_EQ(gun()->activeBall.size(), 19u);
  EXPECT_EQ(gun()->ShootedTotal(), Gun::kStartRowShowable + 2);
  TemplateCached::Instance()->Ball = keep;
}

TEST_F(GunTest, MoreBallsAddThirtyToOneVolleyOnly) {
  TestLevel level = kOpenField;
  level.balls = 20;
  Boot({level});
  gun()->SetBonusBall(3);
  gun()->ReloadShootCount();
  ASSERT_EQ(gun()->BallCount(), 23);
  gun()->UseAddBall(true);
  EXPECT_EQ(gun()->BallCount(), 53);
  EXPECT_EQ(gun()->listBall.size(), 53u);
  PlayTurn({0, 1});
  EXPECT_EQ(gun()->activeBall.size(), 53u);
  EXPECT_EQ(gun()->BallCount(), 23);
  EXPECT_EQ(gun()->listBall.size(), 53u) << "the extra balls stay with the spares";
}

TEST_F(GunTest, RecallStopsTheVolleyAndTheBoardStillMovesDown) {
  Boot({kOpenField});
  BlockTarget* brick = session->rules()->BlockAt(1, 0);
  ASSERT_NE(brick, nullptr);
  const float brickY = brick->transform().localPosition().y;
  ASSERT_TRUE(session->Fire({0, 1}));
  Step(10);  // a few balls on their way up
  const size_t launched = gun()->activeBall.size();
  ASSERT_GT(launched, 1u);
  ASSERT_LT(launched, 20u);
  session->system()->RevokeBall();
  EXPECT_TRUE(session->system()->IsState(GameState::Revoking));
  Step(45);  // 0.75 s: the longest delay plus the way back
  EXPECT_EQ(gun()->activeBall.size(), launched) << "no ball leaves after the recall";
  for (auto& ball : gun()->listBall) {
    EXPECT_EQ(ball->State(), BallState::Idle);
  }
  ASSERT_TRUE(session->RunTurn([this] { Step(); }, 600));
  EXPECT_NEAR(brick->transform().localPosition().y, brickY - 1, 1e-4);
  EXPECT_EQ(gun()->BallCount(), 20);
}

TEST_F(GunTest, AimingHandSweepsUntilTheFirstHoldAndNeverComesBack) {
  keepHand = true;
  Boot({kOpenField});
  GameObject* group = gun()->handGroup.get();
  GameObject* hand = gun()->hand.get();
  EXPECT_TRUE(group->activeSelf()) << "the level start showed the hand";
  EXPECT_TRUE(GameResource::Instance()->Tutorial()->FinishHandMove());
  const float x0 = hand->transform().position().x;
  Step(60);
  const float x1 = hand->transform().position().x;
  EXPECT_NEAR(x0, -4, 0.2f);
  EXPECT_NEAR(x1, -4 + 8 / 2.5f, 0.2f) << "one unit of the sweep every 2.5/8 s";
  EXPECT_TRUE(gun()->guideLine->IsEnabled()) << "the hand draws the guide line";
  Press({1, 2});
  EXPECT_FALSE(group->activeSelf());
  Release({1, 2});
  EXPECT_TRUE(Fired());
  EventDispatcher::Instance().Dispatch(EventKey::OnStartPlayGame);
  EXPECT_FALSE(group->activeSelf()) << "shown once only";
}

TEST_F(GunTest, ARestartBeforeTheFirstHoldStopsTheHandsSweep) {
  keepHand = true;
  Boot({kOpenField});
  GameObject* hand = gun()->hand.get();
  Step(30);
  EventDispatcher::Instance().Dispatch(EventKey::OnStartPlayGame);  // the play starts again
  EXPECT_FALSE(gun()->handGroup->activeSelf());
  const float x = hand->transform().position().x;
  const Vector2 aim = gun()->directShoot;
  Step(60);
  EXPECT_EQ(hand->transform().position().x, x) << "the hidden hand still sweeps";
  EXPECT_EQ(gun()->directShoot.x, aim.x) << "the guide line still follows it";
  EXPECT_FALSE(gun()->guideLine->IsEnabled()) << "the line it drew stays without a finger";
}

}  // namespace
}  // namespace rb::test
