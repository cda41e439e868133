// Collider components in the physics world: placement by transform, switching off, tags.
#include <gtest/gtest.h>

#include "platform/Physics2D.h"
#include "platform/World.h"

namespace rb {
namespace {

// Placement, layers and switches are checked through cast results. The world is static state
// shared by the whole process, so it is reset on both sides of a test: colliders left by one test
// would otherwise be hit by the casts of the next.
class ColliderTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  // The box is 0.9 wide and high, so its faces lie 0.45 from its position: at y = 3 the lower face
  // is at 2.55. The expected hit points below all rest on this size, and the default layer 8 is
  // the one most casts ask for.
  GameObject* Box(const char* name, Vector3 at, const char* tag = "Block", int layer = 8) {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    go->layer = layer;
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
    return go;
  }
};

TEST_F(ColliderTest, CastFollowsTheTransformAndSeesOnlyActiveEnabledColliders) {
  GameObject* brick = Box("brick", {0, 3, 0});
  RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), brick);
  EXPECT_NEAR(hit.point.y, 2.55f, 1e-5);
  // The distance is how far the circle's centre travels, not how far away the hit point is: 2.55
  // less the radius 0.2 gives 2.35.
  EXPECT_NEAR(hit.distance, 2.35f, 1e-5);
  EXPECT_NEAR(hit.normal.y, -1, 1e-6);

  brick->transform().SetPosition({0, 5, 0});  // moved by its transform
  EXPECT_NEAR(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)).point.y, 4.55f, 1e-5);

  // Disabling the component and deactivating its object are separate switches, so each is turned
  // off and on by itself. No frame is stepped in between: the very next cast must see the change.
  brick->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)));
  brick->GetComponent<BoxCollider2D>()->SetEnabled(true);
  brick->SetActive(false);
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)));
  brick->SetActive(true);
  EXPECT_TRUE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(9)));  // other layer
  Object::DestroyImmediate(brick);
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)));
}

// A cast reads the world it last brought up to date until something changes: a reset must hand
// the next cast the new world, not the one it replaced.
TEST_F(ColliderTest, CastsAfterAResetReadTheNewWorld) {
  Box("brick", {0, 3, 0});
  // This cast has to come before the reset, so that there is an up-to-date world for the later
  // casts to wrongly reuse.
  ASSERT_TRUE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)));
  World::Reset();
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8)));
  // A different height from the first brick's makes a stale hit (2.55) distinguishable from the
  // right one (5.55).
  GameObject* again = Box("brick", {0, 6, 0});
  RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.2f, {0, 1}, 20, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject(), again);
  EXPECT_NEAR(hit.point.y, 5.55f, 1e-5);
}

TEST_F(ColliderTest, ChildCollidersMoveWithTheirParentAndCopiesGetTheirOwnShape) {
  GameObject* board = GameObject::Create("board");
  GameObject* brick = Box("brick", {0, 0, 0});
  brick->transform().SetParent(&board->transform(), false);
  brick->transform().SetLocalPosition({2, 3, 0});
  // The parent moves last, so the brick's collider has to follow a transform that is not its own:
  // 3 - 1 - 0.45 = 1.55.
  board->transform().SetPosition({0, -1, 0});
  RaycastHit2D hit = Physics2D::Raycast({2, 0}, {0, 1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 1.55f, 1e-5);

  // The copy hangs under the same board at the mirrored x, so a ray at x = -2 can only hit a shape
  // of its own; a shape shared with the original would leave the count at 1.
  GameObject* copy = GameObject::Instantiate(brick, board);
  copy->transform().SetLocalPosition({-2, 3, 0});
  RaycastHit2D hitCopy = Physics2D::Raycast({-2, 0}, {0, 1}, 20);
  ASSERT_TRUE(hitCopy);
  EXPECT_EQ(hitCopy.gameObject(), copy);
  EXPECT_EQ(Physics2D::ColliderCount(), 2u);
}

TEST_F(ColliderTest, TagAndLayerChangesAreSeenFromTheNextFrame) {
  GameObject* wall = Box("wall", {0, 3, 0}, "Untagged", 8);
  // The layer is a plain field, so the write alone does not reach the physics shape; the step
  // after it does that. The same holds for the tag below.
  wall->layer = 9;
  World::Step(0.016f);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, 20, LayerBit(9));
  ASSERT_TRUE(hit);
  wall->tag = "Wall Bottom";
  World::Step(0.016f);
  EXPECT_EQ(Physics2D::World().GetTag(hit.collider->shapeId()), "Wall Bottom");
}

// Frames with no layer written skip the layer sync: a change after many of them, a copy's layer
// and a collider switched off and on again across a change must all still be seen.
TEST_F(ColliderTest, LayerChangesAfterQuietFramesAreSeen) {
  GameObject* left = Box("left", {-2, 3, 0});
  GameObject* right = Box("right", {2, 3, 0});
  // Gives the object hit by a vertical ray at `x` that sees one layer only, or null when nothing
  // is hit.
  auto hits = [](float x, int layer) {
    return Physics2D::Raycast({x, 0}, {0, 1}, 20, LayerBit(layer)).gameObject();
  };
  for (int frame = 0; frame < 3; ++frame) World::Step(0.016f);
  right->layer = 9;
  EXPECT_EQ(hits(2, 8), right) << "seen from the next frame, not at once";
  World::Step(0.016f);
  EXPECT_EQ(hits(2, 9), right);
  EXPECT_EQ(hits(2, 8), nullptr);
  EXPECT_EQ(hits(-2, 8), left);

  // Copied once the original's shape is already on layer 9. No frame is stepped before the cast,
  // so the copy's shape must start out with the right layer.
  GameObject* copy = GameObject::Instantiate(right);
  copy->transform().SetPosition({4, 3, 0});
  EXPECT_EQ(hits(4, 9), copy);

  auto* collider = left->GetComponent<BoxCollider2D>();
  // The order matters: the layer is written and a frame passes while the collider is off, so
  // switching it on must pick up layer 10 and not the 8 it had before.
  collider->SetEnabled(false);
  World::Step(0.016f);
  left->layer = 10;
  World::Step(0.016f);
  collider->SetEnabled(true);
  World::Step(0.016f);
  EXPECT_EQ(hits(-2, 10), left);
  // One more change shows that the collider is still followed after being switched back on.
  left->layer = 8;
  World::Step(0.016f);
  EXPECT_EQ(hits(-2, 8), left);
}

TEST_F(ColliderTest, EdgeAndCircleCollidersUseWorldPlacement) {
  GameObject* wall = GameObject::Create("wall");
  wall->transform().SetPosition({0, 10, 0});
  wall->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {5, 0}});
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({3, 5, 0});
  // The scale doubles the radius 0.5 to 1, so the ball at x = 3 spans 2 to 4: the upward ray at x
  // = 0 passes it and reaches the wall, while the sideways ray meets it at x = 2.
  ball->transform().SetLocalScale({2, 2, 1});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  RaycastHit2D top = Physics2D::Raycast({0, 0}, {0, 1}, 20);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top.point.y, 10, 1e-5);
  RaycastHit2D side = Physics2D::Raycast({0, 5}, {1, 0}, 20);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side.point.x, 2, 1e-5);  // radius scaled to 1
}

}  // namespace
}  // namespace rb
