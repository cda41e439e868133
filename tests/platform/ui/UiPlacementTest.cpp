// UI elements moved by their transform: positions agree with where the layout draws them, tweens
// of local or world position move them on screen, and points convert between world, screen and
// anchored positions (tab slides, a pointer at its target, rewards flying to a counter).
#include <gtest/gtest.h>

#include <vector>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rb {
namespace {

void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-2f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

class UiPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::SetResolution(540, 1080);  // half the reference: the scaler halves canvas units
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  }
  void TearDown() override {
    World::Reset();
    Screen::Reset();
  }
  RectTransform* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos,
                         Vector2 size = {100, 100}) {
    auto* rt = GameObject::Create(name, parent ? parent : canvas_)->AddComponent<RectTransform>();
    rt->Place(anchor, pos, size);
    return rt;
  }
  Camera* AddCamera(Vector3 at) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(at);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 10;  // 54 screen pixels per world unit at 1080 high
    return cam;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(UiPlacementTest, LocalPositionIsThePivotInTheParentAndMovesTheAnchoredPosition) {
  // The canvas rectangle (1080 x 2160 units) has its origin at the bottom-left corner.
  RectTransform* tab = Element("tab", nullptr, {0.5f, 0.5f}, {0, 0});
  RectTransform* corner = Element("corner", nullptr, {0, 0}, {30, 40});
  EXPECT_EQ(Vector2(tab->transform().localPosition()), Vector2(540, 1080));
  EXPECT_EQ(Vector2(corner->transform().localPosition()), Vector2(30, 40));

  tab->transform().SetLocalPosition({540 - 1080, 1080, 0});  // one page to the left
  EXPECT_EQ(tab->anchoredPosition, Vector2(-1080, 0));
  ExpectNear(tab->screenPosition(), {270 - 540, 540});
}

TEST_F(UiPlacementTest, LocalAndWorldMoveTweensMoveTheElementWhereItIsDrawn) {
  RectTransform* tab = Element("tab", nullptr, {0.5f, 0.5f}, {0, 0});
  RectTransform* coin = Element("coin", nullptr, {1, 1}, {-100, -100}, {60, 60});
  RectTransform* reward = Element("reward", nullptr, {0.5f, 0.5f}, {0, -300}, {60, 60});
  Tweens::LocalMoveX(tab->transform(), 540 + 1080, 0.5f);
  Tweens::Move(reward->transform(), coin->transform().position(), 0.5f);
  for (int i = 0; i < 40; ++i) World::Step(1.f / 60);
  EXPECT_NEAR(tab->anchoredPosition.x, 1080, 1e-3f);
  ExpectNear(tab->screenPosition(), {270 + 540, 540});
  ExpectNear(reward->screenPosition(), coin->screenPosition());
}

TEST_F(UiPlacementTest, WorldPositionsMeetWorldObjectsThroughTheCamera) {
  AddCamera({2, 3, -10});
  GameObject* brick = GameObject::Create("brick");
  brick->transform().SetPosition({4, 1, 0});
  RectTransform* pointer = Element("pointer", nullptr, {0.5f, 0.5f}, {0, 0});

  // The centre of the screen shows the camera's position.
  ExpectNear(pointer->transform().position(), {2, 3});
  pointer->transform().SetPosition(brick->transform().position());
  ExpectNear(pointer->screenPosition(), RectTransform::ScreenPointOf(brick), 1e-2f);
  // 2 world units right, 2 down, at 54 px per unit from the centre (270, 540).
  ExpectNear(pointer->screenPosition(), {270 + 108, 540 - 108});
  ExpectNear(pointer->anchoredPosition, pointer->AnchoredPositionAtWorld({4, 1, 0}), 1e-2f);
}

TEST_F(UiPlacementTest, ScreenPointsConvertToAnchoredPositionsInAnyParent) {
  RectTransform* panel = Element("panel", nullptr, {1, 0}, {-200, 300}, {400, 600});
  panel->pivot = {1, 0};
  panel->transform().SetLocalScale({2, 2, 1});
  RectTransform* icon = Element("icon", panel->gameObject(), {0, 1}, {0, 0});
  for (Vector2 screen : {Vector2{10, 20}, Vector2{270, 540}, Vector2{500, 1000}}) {
    icon->SetScreenPosition(screen);
    ExpectNear(icon->screenPosition(), screen);
  }
  // Without a camera world points are screen pixels.
  ExpectNear(icon->transform().position(), icon->screenPosition());
}

TEST_F(UiPlacementTest, PlainObjectsMoveTheirChildrenAndReparentingKeepsTheDrawnPlace) {
  RectTransform* panel = Element("panel", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 400});
  GameObject* group = GameObject::Create("group", panel->gameObject());
  RectTransform* child = Element("child", group, {0.5f, 0.5f}, {0, 0});
  Vector2 before = child->screenPosition();
  group->transform().SetLocalPosition({100, 0, 0});  // canvas units: 50 screen pixels
  ExpectNear(child->screenPosition(), before + Vector2{50, 0});

  // Into another canvas of another scale: the element stays where it was drawn.
  GameObject* other = GameObject::Create("Other Canvas");
  other->AddComponent<Canvas>();
  RectTransform* slot = Element("slot", other, {0, 0}, {0, 0}, {10, 10});
  Vector2 drawn = child->screenPosition();
  child->transform().SetParent(&slot->transform());
  ExpectNear(child->screenPosition(), drawn);
}

// Whether an object is laid out by the UI is remembered per object: every move and every canvas
// that comes or goes must reach the whole subtree below it, and nothing else.
TEST_F(UiPlacementTest, LaidOutByTheUiFollowsMovesAndCanvasesDownTheSubtree) {
  GameObject* world = GameObject::Create("world");
  GameObject* branch = GameObject::Create("branch", world);
  GameObject* leaf = GameObject::Create("leaf", branch);
  GameObject* other = GameObject::Create("other", world);
  auto laidOut = [&] {
    return std::vector<bool>{branch->UnderCanvas(), leaf->UnderCanvas(), other->UnderCanvas()};
  };
  EXPECT_EQ(laidOut(), (std::vector<bool>{false, false, false}));

  branch->transform().SetParent(&canvas_->transform(), true);
  EXPECT_EQ(laidOut(), (std::vector<bool>{true, true, false}));

  branch->transform().SetParent(&world->transform(), true);
  EXPECT_EQ(laidOut(), (std::vector<bool>{false, false, false}));

  // A canvas on the object itself lays out its children only; taken away, it lays out none.
  auto* own = branch->AddComponent<Canvas>();
  EXPECT_EQ(laidOut(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(branch->RootCanvas(), own);
  Object::DestroyImmediate(own);
  EXPECT_EQ(laidOut(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(branch->RootCanvas(), nullptr);

  // A canvas further up reaches every level below it.
  world->AddComponent<Canvas>();
  EXPECT_EQ(laidOut(), (std::vector<bool>{true, true, true}));

  // A copy made under the canvas knows it is laid out at every level.
  GameObject* copy = GameObject::Instantiate(branch, canvas_);
  EXPECT_TRUE(copy->UnderCanvas());
  EXPECT_TRUE(copy->children().front()->UnderCanvas());
}

// The world placement of an object outside the UI is kept between reads; a canvas that comes or
// goes above it, or a move into or out of the UI, decides again how it is placed and what its
// local position writes.
TEST_F(UiPlacementTest, PlacementFollowsCanvasesAndMovesIntoAndOutOfTheUi) {
  GameObject* world = GameObject::Create("world");
  world->transform().SetLocalPosition({10, 20, 0});
  GameObject* group = GameObject::Create("group", world);
  GameObject* shelf = GameObject::Create("shelf");
  shelf->transform().SetLocalPosition({-5, 0, 0});
  RectTransform* item = GameObject::Create("item", group)->AddComponent<RectTransform>();
  item->Place({0.5f, 0.5f}, {0, 0}, {10, 10});
  item->transform().SetLocalPosition({3, 4, 0});
  EXPECT_EQ(item->anchoredPosition, Vector2(0, 0));  // outside the UI: the transform alone
  ExpectNear(item->transform().position(), {13, 24});

  // A canvas comes above: the layout places it (no camera: world points are screen pixels).
  Canvas* canvas = world->AddComponent<Canvas>();
  world->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;  // as the fixture's canvas
  ExpectNear(item->transform().position(), {270, 540});
  item->transform().SetLocalPosition({540 + 20, 1080, 0});
  EXPECT_EQ(item->anchoredPosition, Vector2(20, 0));
  ExpectNear(item->transform().position(), {280, 540});

  // Out of the UI with its local values: the transform places it again, and back in.
  item->transform().SetParent(&shelf->transform(), false);
  ExpectNear(item->transform().position(), {-5 + 560, 1080});
  item->transform().SetLocalPosition({1, 2, 0});
  EXPECT_EQ(item->anchoredPosition, Vector2(20, 0));
  ExpectNear(item->transform().position(), {-4, 2});
  item->transform().SetParent(&canvas_->transform(), false);
  ExpectNear(item->transform().position(), {280, 540});
  // Between two places in the UI it stays laid out.
  item->transform().SetParent(&group->transform(), false);
  item->transform().SetLocalPosition({540, 1080 - 40, 0});
  EXPECT_EQ(item->anchoredPosition, Vector2(0, -40));
  ExpectNear(item->transform().position(), {270, 520});

  // The canvas goes: placed by the transforms again, from the last local position written.
  Object::DestroyImmediate(canvas);
  ExpectNear(item->transform().position(), {10 + 540, 20 + 1080 - 40});
}

}  // namespace
}  // namespace rb
