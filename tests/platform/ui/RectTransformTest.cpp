// Rect layout: anchors, pivots, offsets, scale and rotation, at two screen sizes.
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rb {
namespace {

// Checks where UI rectangles land, in canvas units and in screen pixels. Each test starts from a
// freshly reset world and screen with one scaled canvas, builds elements under it through a shared
// helper, then compares computed corners with rectangles worked out by hand. World and screen are
// global state, so they are reset both before and after a test.
class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::Reset();
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<Canvas>();
    scaler_ = canvas_->AddComponent<CanvasScaler>();
  }
  void TearDown() override {
    World::Reset();
    Screen::Reset();
  }
  RectTransform* Make(const char* name, GameObject* parent, Vector2 aMin, Vector2 aMax,
                      Vector2 pivot, Vector2 pos, Vector2 size) {
    // A null parent means the canvas itself, so the element is laid out against the whole canvas
    // rectangle.
    auto* rt = GameObject::Create(name, parent ? parent : canvas_)->AddComponent<RectTransform>();
    rt->anchorMin = aMin;
    rt->anchorMax = aMax;
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    // The size is added to the span between the anchors: the bar's width of 0 over anchors 0 to 1
    // gives the full canvas width.
    rt->sizeDelta = size;
    return rt;
  }
  static void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
  }
  static Rect CanvasRect(const RectTransform* rt) {
    return RectTransform::Bounds(rt->GetCanvasCorners());
  }

  GameObject* canvas_ = nullptr;
  CanvasScaler* scaler_ = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotsAndOffsetsAtTwoScreenSizes) {
  // A top bar stretched across the width, 200 high; a button in its right end; a centred
  // popup; a coin label pinned to the bottom-left corner.
  RectTransform* bar = Make("bar", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
  RectTransform* button =
      Make("button", bar->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {150, 100});
  RectTransform* popup =
      Make("popup", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {800, 1000});
  RectTransform* coins = Make("coins", nullptr, {0, 0}, {0, 0}, {0, 0}, {30, 40}, {300, 80});

  struct Case {
    int width, height;
    float match;
    float scale;  // expected screen pixels per canvas unit
  };
  const Case cases[] = {
      {1080, 2160, 0, 1},
      {540, 1080, 0.5f, 0.5f},
      {1440, 2160, 0, 4 / 3.f},  // a wider screen matched on width
      {1440, 2160, 1, 1},        // ... or on height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    Screen::SetResolution(c.width, c.height);
    // No frame is stepped after this change, so the reads below must already reflect the new
    // resolution and match.
    scaler_->matchWidthOrHeight = c.match;
    float s = c.scale;
    // For example, 1440 x 2160 at scale 4/3 is a canvas of 1080 x 1620 units.
    float w = c.width / s, h = c.height / s;  // the canvas in canvas units
    EXPECT_NEAR(canvas_->GetComponent<Canvas>()->scaleFactor(), s, 1e-4f);
    ExpectRect(CanvasRect(bar), {0, h - 200, w, 200});
    // The bar's right end is at w and its middle at h - 100; the right-hand pivot sits 20 inside
    // that end, and half the height of 100 goes below the middle.
    ExpectRect(CanvasRect(button), {w - 20 - 150, h - 150, 150, 100});
    ExpectRect(CanvasRect(popup), {w / 2 - 400, h / 2 + 100 - 500, 800, 1000});
    ExpectRect(CanvasRect(coins), {30, 40, 300, 80});
    ExpectRect(coins->screenRect(), {30 * s, 40 * s, 300 * s, 80 * s});
    ExpectRect(button->rect(), {-150, -50, 150, 100});  // local, around the pivot
  }
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
  RectTransform* box = Make("box", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50});
  box->transform().SetLocalScale({2, 2, 1});
  ExpectRect(box->screenRect(), {540, 1080, 200, 100});
  // The quarter turn is counterclockwise, so the doubled box now covers x 440 to 540 and y 1080 to
  // 1280.
  box->transform().SetLocalEulerZ(90);
  auto c = box->GetScreenCorners();
  EXPECT_NEAR(c[0].x, 540, 1e-3f);  // the pivot stays put
  EXPECT_NEAR(c[0].y, 1080, 1e-3f);
  EXPECT_NEAR(c[3].x, 540, 1e-3f);  // the bottom edge now points up
  EXPECT_NEAR(c[3].y, 1280, 1e-3f);
  EXPECT_TRUE(box->ContainsScreenPoint({500, 1100}));
  EXPECT_FALSE(box->ContainsScreenPoint({560, 1100}));
  Vector2 local;
  // The point is (-100, 100) from the pivot; turned back that is (100, 100), and halved by the
  // scale (50, 50).
  ASSERT_TRUE(box->ScreenToLocalPoint({440, 1180}, local));
  EXPECT_NEAR(local.x, 50, 1e-3f);
  EXPECT_NEAR(local.y, 50, 1e-3f);

  // A zero scale cannot be inverted, so even the pivot's own point must miss.
  box->transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(box->ContainsScreenPoint({540, 1080}));
  EXPECT_FALSE(box->ScreenToLocalPoint({540, 1080}, local));
}

TEST_F(RectTransformTest, PlainObjectsPassTheirParentsRectangleThrough) {
  RectTransform* panel = Make("panel", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
  // The group has no RectTransform, so the fill stretches over the panel's 400 x 400 and loses 10
  // on each side.
  GameObject* group = GameObject::Create("group", panel->gameObject());
  RectTransform* fill = Make("fill", group, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  ExpectRect(CanvasRect(fill), {110, 110, 380, 380});
}

TEST_F(RectTransformTest, ElementsOutsideACanvasAreNotLaidOut) {
  auto* loose = GameObject::Create("loose")->AddComponent<RectTransform>();
  EXPECT_FALSE(loose->frame().valid);
  EXPECT_EQ(loose->canvas(), nullptr);
  EXPECT_FALSE(loose->ContainsScreenPoint({0, 0}));
}

}  // namespace
}  // namespace rb
