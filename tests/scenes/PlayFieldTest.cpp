// The main scene's play field: closed by colliders, laid out for nine unit columns, and dressed
// with what the desktop renderer draws.
#include <gtest/gtest.h>

#include <cmath>

#include "board/BlockTarget.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "core/Slot.h"
#include "game/BasicController.h"
#include "game/GamesSystem.h"
#include "platform/HeadlessRunner.h"
#include "platform/Physics2D.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelSession.h"
#include "scenes/PlayField.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"
#include "support/NoFirstLaunch.h"

namespace rb {
namespace {

using L = PlayFieldLayout;

// Boots the main scene without a display and checks that its field keeps balls in, matches the
// board grid and carries what a renderer needs. SetUp registers the scenes, boots the main one and
// runs one step, so the fixture's tests start from a live World. The slot scope and first-launch
// guard are declared before the runner, so they are in force when it boots. TearDown destroys the
// runner, then resets the process-wide LoadResource instance that the board test replaces. The
// last test uses the scene registry alone and needs no runner.
class PlayFieldTest : public ::testing::Test {
 protected:
  // The play runs without the screens that later layers put above it.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  test::NoFirstLaunch noFirstLaunch_;  // the field stays empty
  void SetUp() override {
    HeadlessConfig config;
    config.bootScene = GameSceneIndex::Main;
    runner = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner->Boot());
    runner->Step();
  }
  void TearDown() override {
    runner.reset();
    LoadResource::ResetInstance();
  }
  std::unique_ptr<HeadlessRunner> runner;
};

// Sweeps starts, radii and directions over the whole field, since one direction without a collider
// would let a ball out. Starts are inset by the radius, so the circle begins within the walls.
TEST_F(PlayFieldTest, EveryCastFromInsideTheFieldHitsACollider) {
  // No bricks: only the walls and the landing line close the field.
  int casts = 0;
  for (float radius : {0.2f, 0.5f}) {
    // The 1e-4 slack keeps the last start when repeated adding of 0.35 lands a hair past the
    // limit.
    for (float x = L::Left + radius; x <= L::Right - radius + 1e-4f; x += 0.35f) {
      for (float y = L::Bottom + radius; y <= L::Top - radius + 1e-4f; y += 0.35f) {
        for (int k = 0; k < 72; ++k) {
          // Seventy-two steps of 5 degrees make a full turn; the extra 0.013 radians, about 0.7
          // degrees, keeps every cast from running exactly along an axis.
          const float a = k * 5.f * Mathf::Deg2Rad + 0.013f;
          const Vector2 direction{std::cos(a), std::sin(a)};
          const RaycastHit2D hit = Physics2D::CircleCast({x, y}, radius, direction, 20.f,
                                                         FieldLayers::kBallCollisionMask);
          ++casts;
          ASSERT_TRUE(hit) << "from (" << x << ", " << y << ") towards " << k * 5 << " degrees";
          EXPECT_LE(hit.distance, 20.f);
        }
      }
    }
  }
  // Guards against passing because the loops barely ran: at 72 directions per start, more than
  // 50000 casts need at least 695 starts over both radii.
  EXPECT_GT(casts, 50000);
}

TEST_F(PlayFieldTest, CastsReachTheNamedWallsWithTheirTags) {
  struct Case {
    Vector2 direction;
    const char* object;
    const char* tag;
    Vector2 point;
  };
  const Case cases[] = {
      {{0, 1}, "Wall Top", "Wall", {0, L::Top}},
      {{0, -1}, "Wall Bottom", BallTags::WallBottom, {0, L::Bottom}},
      {{-1, 0}, "Wall Left", "Wall", {L::Left, 0}},
      {{1, 0}, "Wall Right", "Wall", {L::Right, 0}},
  };
  for (const Case& c : cases) {
    // The hit point is where the circle touches the wall, not where its centre stops, so the
    // upward cast must give y = Top, not Top minus the ball's radius.
    const RaycastHit2D hit = Physics2D::CircleCast({0, 0}, L::BallRadius, c.direction, 20,
                                                   FieldLayers::kBallCollisionMask);
    ASSERT_TRUE(hit) << c.object;
    EXPECT_EQ(hit.gameObject()->name, c.object);
    EXPECT_EQ(hit.gameObject()->tag, c.tag);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4) << c.object;
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4) << c.object;
  }
}

TEST_F(PlayFieldTest, BoardColumnsAndRowsLieOnTheFieldGrid) {
  // Seven rows of nine: the top one starts hidden, the next is the top shown row at y 5.
  std::string ids, values;
  // Cells 0 to 62 hold id 1 with value 5; cells 63 to 89 hold 0 in both lists, leaving three of
  // the ten rows without bricks.
  for (int i = 0; i < 10 * 9; ++i) {
    const bool brick = i < 7 * 9;
    ids += std::string(i ? "," : "") + (brick ? "1" : "0");
    values += std::string(i ? "," : "") + (brick ? "5" : "0");
  }
  auto data = std::make_shared<LoadResource>();
  data->dataID = {ids};
  data->dataValue = {values};
  data->dataBallCount = {10};
  // The data must be installed before Start, which loads level 0, the single entry in each list.
  LoadResource::SetInstance(data);
  LevelSession session;
  std::string error;
  ASSERT_TRUE(session.Start(0, &error)) << error;

  BasicController* rules = session.rules();
  for (int column = 0; column < 9; ++column) {
    // Row r stands at y = r - 1 and column c at x = c - 4: row 6 is at y 5, row 1 at y 0 and the
    // hidden row 7 at y 6, while columns 0 to 8 span x -4 to 4.
    BlockTarget* top = rules->BlockAt(6, column);
    BlockTarget* hidden = rules->BlockAt(7, column);
    BlockTarget* bottom = rules->BlockAt(1, column);
    ASSERT_TRUE(top && hidden && bottom);
    EXPECT_NEAR(top->transform().position().x, column - 4.f, 1e-4);
    EXPECT_NEAR(top->transform().position().y, 5.f, 1e-4);
    EXPECT_NEAR(bottom->transform().position().y, 0.f, 1e-4);
    EXPECT_TRUE(top->CanHitDam());
    EXPECT_FALSE(hidden->CanHitDam());
  }
  EXPECT_NEAR(rules->BlockAt(7, 0)->transform().position().y, 6.f, 1e-4);
  Gun* gun = session.gun();
  EXPECT_NEAR(gun->transform().position().y, L::Bottom + 0.4f, 1e-4);
}

TEST_F(PlayFieldTest, FieldCarriesWhatTheRendererDraws) {
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->orthographicSize, L::CameraSize);
  // The whole field, walls included, is on screen.
  const Vector3 low = camera->WorldToViewportPoint(Vector3(L::Left - 0.5f, L::Bottom - 0.5f, 0));
  const Vector3 high = camera->WorldToViewportPoint(Vector3(L::Right + 0.5f, L::Top + 0.5f, 0));
  // Viewport coordinates run from 0 to 1 across the screen, so a corner outside that range would
  // be cut off.
  EXPECT_GE(low.x, 0);
  EXPECT_GE(low.y, 0);
  EXPECT_LE(high.x, 1);
  EXPECT_LE(high.y, 1);

  for (const char* name : {"Gun", "Wall Left", "Wall Right", "Wall Top", "Wall Bottom", "Hand"}) {
    GameObject* object = World::Find(name, true);
    ASSERT_NE(object, nullptr) << name;
    auto* sprite = object->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_FALSE(sprite->sprite.empty()) << name;
  }
  Gun* gun = World::FindObjectOfType<Gun>();
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->guideLine->positionCount(), 3);
  EXPECT_EQ(gun->perfectLine->positionCount(), 5);
  // DottedLine::DotCount returns 0 for a material on which this float was never set, so a dotted
  // guide line without it would show no dots.
  EXPECT_TRUE(gun->guideLine->material.HasFloat("_RepeatCount"));
  EXPECT_NE(World::Find("Bottom Line", true)->GetComponent<LineRenderer>(), nullptr);
  Ball* ball = gun->ballTemplate.get();
  ASSERT_NE(ball, nullptr);
  EXPECT_NE(ball->icon.get(), nullptr);
  EXPECT_FALSE(ball->gameObject()->activeInHierarchy()) << "the template never plays";
}

TEST(GameScenesTest, RegistersTheThreeScenesByIndex) {
  // The registry is static and may still hold scenes from an earlier test; clearing it first makes
  // the count of 3 come from this call alone.
  SceneManager::ClearRegistry();
  RegisterGameScenes();
  EXPECT_EQ(SceneManager::SceneCount(), 3);
  for (int index : {GameSceneIndex::Logo, GameSceneIndex::Main, GameSceneIndex::Sort})
    EXPECT_TRUE(SceneManager::IsValidIndex(index));
  SceneManager::ClearRegistry();
}

}  // namespace
}  // namespace rb
