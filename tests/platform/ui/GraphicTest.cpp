// Image fill amounts, native sizes and how canvas groups combine down the hierarchy.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace rb {
namespace {

// Checks image fills, native sizes and canvas group states on objects built by hand, without
// stepping a frame: results are read back right after the calls that set them. The world is
// emptied before and after each test. The sprite registry is cleared separately afterwards, so
// that a sprite registered by name doesn't reach the next test.
class GraphicTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override {
    World::Reset();
    Sprites::Clear();
  }
};

TEST_F(GraphicTest, FillAmountIsClampedToAWholeTurn) {
  Image* img = GameObject::Create("bar")->AddComponent<Image>();
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  struct Case {
    float in, out;
  };
  const Case cases[] = {{0.4f, 0.4f},
                        {-0.2f, 0},
                        {1.7f, 1},
                        {std::numeric_limits<float>::infinity(), 1},
                        {-std::numeric_limits<float>::infinity(), 0},
                        {std::nanf(""), 0}};
  // Mutes the console for the odd inputs. A failing EXPECT doesn't leave the test, so the line
  // that turns it back on is still reached.
  Debug::SetConsoleOutput(false);
  for (const Case& c : cases) {
    // NaN compares false with both limits, so clamping by comparison alone would not settle it; it
    // has to come out as 0.
    img->SetFillAmount(c.in);
    EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << c.in;
  }
  Debug::SetConsoleOutput(true);
}

TEST_F(GraphicTest, NativeSizeFollowsTheSpriteWhateverTheAnchors) {
  Sprites::Register("icon", {64, 32}, 50);  // shown at 128 × 64 canvas units
  GameObject* canvas = GameObject::Create("canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = GameObject::Create("icon", canvas);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0.5f};
  rt->anchorMax = {0.1f, 0.5f};  // 108 units of the 1080 wide canvas come from the anchors
  auto* img = go->AddComponent<Image>();
  img->sprite = "icon";
  // The anchors already give 108 of the 128 units in width, so only 20 are missing. In height both
  // anchors are 0.5 and give nothing, which leaves the full 64.
  img->SetNativeSize();
  EXPECT_FLOAT_EQ(rt->rect().width, 128);
  EXPECT_FLOAT_EQ(rt->rect().height, 64);
}

TEST_F(GraphicTest, GroupsMultiplyDownAndCanStartOver) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  GameObject* c = GameObject::Create("c", b);
  GameObject* d = GameObject::Create("d", c);
  auto* ga = a->AddComponent<CanvasGroup>();
  ga->alpha = 0.5f;
  ga->interactable = false;
  auto* gb = b->AddComponent<CanvasGroup>();
  gb->alpha = 0.5f;
  gb->blocksRaycasts = false;
  auto* gc = c->AddComponent<CanvasGroup>();
  gc->alpha = 0.8f;
  gc->ignoreParentGroups = true;

  auto expect = [](const GameObject* g, float alpha, bool interactable, bool blocks) {
    SCOPED_TRACE(g->name);
    CanvasGroup::State s = CanvasGroup::Resolve(g);
    EXPECT_FLOAT_EQ(s.alpha, alpha);
    EXPECT_EQ(s.interactable, interactable);
    EXPECT_EQ(s.blocksRaycasts, blocks);
    // The step used by the frame walk gives the same state.
    CanvasGroup::State stepped = CanvasGroup::ApplyObject(g, CanvasGroup::Resolve(g->parent()));
    // The object a has no parent, so the step has to start from a neutral state there: 1 × 0.5 =
    // 0.5.
    EXPECT_FLOAT_EQ(stepped.alpha, alpha);
  };
  expect(a, 0.5f, false, true);
  // Alpha is 0.5 × 0.5, and a flag switched off by an ancestor stays off below it. c starts over
  // at 0.8, and d, without a group, takes c's state.
  expect(b, 0.25f, false, false);
  expect(c, 0.8f, true, true);
  expect(d, 0.8f, true, true);
  gc->SetEnabled(false);  // a switched-off group counts for nothing
  // With c's group off, its ignoreParentGroups no longer counts either, so d gets the state of b.
  expect(d, 0.25f, false, false);
}

}  // namespace
}  // namespace rb
