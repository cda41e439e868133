// The drawing order and the screen geometry of the frame the backend draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rb {
namespace {

// Builds small scenes, turns them into a frame with RenderList::Build and checks which items come
// out, in what order and with what pixel geometry. The fixture sets up the global state a build
// reads: world, screen, sorting layers and sprite registry. It also collects log messages so that
// tests can count them. Items are traced back to the scene through the name of their source
// object, so objects in one test need distinct names. Build either returns a new frame or refills
// one passed in, and both forms are used.
class RenderListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Screen::Reset();
    // Layers are listed from back to front: Background is drawn first and Ball last, whatever the
    // sorting orders within them.
    SortingLayer::SetLayers({"Background", "Default", "Ball"});
    // A 100 x 100 tile at scale 1 covers one world unit, hence 216 pixels on the default screen;
    // the expected quads build on this.
    Sprites::Register("tile", {100, 100});
    // The sink captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    sink_ = Debug::AddSink(
        [this](const std::string& m, const std::string&, LogType) { log_.push_back(m); });
    Debug::SetConsoleOutput(false);
  }
  void TearDown() override {
    Debug::SetConsoleOutput(true);
    Debug::RemoveSink(sink_);
    World::Reset();
    Screen::Reset();
    SortingLayer::SetLayers({});
    Sprites::Clear();
  }

  // Ortho size 5 on 1080 × 2160: 216 pixels per world unit, the origin at the screen centre.
  static Camera* MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color::FromRGBA(0x102030FF);
    return cam;
  }
  static SpriteRenderer* MakeSprite(const std::string& name, const std::string& layer, int order,
                                    GameObject* parent = nullptr) {
    auto* sr = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
    sr->sprite = "tile";
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return sr;
  }
  static Canvas* MakeCanvas(const std::string& name, RenderMode mode, int order,
                            GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    Canvas* c = go->AddComponent<Canvas>();
    c->renderMode = mode;
    c->sortingOrder = order;
    return c;
  }
  static Image* MakeImage(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    return go->AddComponent<Image>();
  }
  // An item without a source becomes "?", so a name comparison fails with a readable list instead
  // of dereferencing null.
  static std::vector<std::string> Names(const RenderFrame& f) {
    std::vector<std::string> out;
    for (auto& item : f.items) out.push_back(item.source ? item.source->gameObject()->name : "?");
    return out;
  }
  // The result points into the frame's own items, so it is valid only while that frame lives and
  // is not rebuilt. With duplicate names the first item in drawing order wins.
  static const DrawItem* Find(const RenderFrame& f, const std::string& name) {
    for (auto& item : f.items)
      if (item.source && item.source->gameObject()->name == name) return &item;
    return nullptr;
  }
  // Counts the messages that contain the text; one message adds at most one, however often the
  // text occurs in it.
  int Logged(const std::string& part) const {
    int n = 0;
    for (auto& l : log_) n += l.find(part) != std::string::npos;
    return n;
  }

  std::vector<std::string> log_;
  int sink_ = 0;
};

TEST_F(RenderListTest, WorldRenderersSortByLayerThenOrderThenHierarchy) {
  MakeCamera();
  SpriteRenderer* ball = MakeSprite("ball", "Ball", 0);
  // The child sits in a lower layer than its parent and must be drawn well before it: hierarchy
  // decides only between equal layers and orders.
  MakeSprite("child of ball", "Default", -1, ball->gameObject());
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 1, 0}});
  MakeSprite("first five", "Default", 5);
  auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
  // Ties with the two sprites of order 5. The system was created between them, so it must be drawn
  // between them, which shows that different kinds of renderer share one sequence.
  ps->sortingOrder = 5;
  ps->Emit(3);
  MakeSprite("second five", "Default", 5);
  // Order 100 does not lift it above the Default layer, because the layer is compared before the
  // order.
  MakeSprite("backdrop", "Background", 100);
  MakeSprite("inactive", "Default", 0)->gameObject()->SetActive(false);
  MakeSprite("disabled", "Default", 0)->SetEnabled(false);
  MakeSprite("no picture", "Default", 0)->sprite = "";

  RenderFrame f = RenderList::Build();
  EXPECT_EQ(Names(f), (std::vector<std::string>{"backdrop", "child of ball", "line", "first five",
                                                "sparks", "second five", "ball"}));
  EXPECT_EQ(f.background, Color::FromRGBA(0x102030FF));
  EXPECT_EQ(f.width, 1080);
  EXPECT_EQ(f.height, 2160);
}

// Overlay canvases follow the whole world in ascending order, while the camera canvas of order 3
// slots in between the world sprites of orders 2 and 4. The overlay of order 2 is created before
// that of order 1, so creation order cannot produce the expected result by chance.
TEST_F(RenderListTest, CanvasesSortWithTheWorldOrAfterItByTheirMode) {
  MakeCamera();
  MakeSprite("world 2", "Default", 2);
  MakeSprite("world 4", "Default", 4);
  Canvas* high = MakeCanvas("overlay 2", RenderMode::ScreenSpaceOverlay, 2);
  MakeImage("on overlay 2", high->gameObject());
  Canvas* low = MakeCanvas("overlay 1", RenderMode::ScreenSpaceOverlay, 1);
  MakeImage("on overlay 1", low->gameObject());
  Canvas* nested = MakeCanvas("nested", RenderMode::ScreenSpaceOverlay, 5, low->gameObject());
  // The nested canvas leaves its parent's sequence and sorts by its own 5, behind overlay 2 in the
  // list. That is why "after nested", a later sibling, is still drawn before it.
  nested->overrideSorting = true;
  MakeImage("on nested", nested->gameObject());
  MakeImage("after nested", low->gameObject());
  Canvas* cam = MakeCanvas("camera 3", RenderMode::ScreenSpaceCamera, 3);
  MakeImage("on camera 3", cam->gameObject());

  RenderFrame f = RenderList::Build();
  EXPECT_EQ(Names(f), (std::vector<std::string>{"world 2", "on camera 3", "world 4", "on overlay 1",
                                                "after nested", "on overlay 2", "on nested"}));
  for (auto& item : f.items) EXPECT_EQ(item.ui, item.kind == DrawKind::Image);

  // A disabled canvas draws nothing, its nested canvases included.
  low->SetEnabled(false);
  f = RenderList::Build();
  EXPECT_EQ(Names(f),
            (std::vector<std::string>{"world 2", "on camera 3", "world 4", "on overlay 2"}));
}

TEST_F(RenderListTest, SpritesAndLinesAreInScreenPixels) {
  MakeCamera();
  SpriteRenderer* sr = MakeSprite("tile", "Default", 0);
  sr->transform().SetPosition({1, 2, 0});
  sr->transform().SetLocalScale({2, 2, 1});
  sr->flipX = true;
  auto* line = GameObject::Create("guide")->AddComponent<LineRenderer>();
  // The two segments are equally long, so the middle point lies halfway along the line and gets
  // the mean width, (0.5 + 0.1) / 2 = 0.3 units or 64.8 pixels.
  line->SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  line->startWidth = 0.5f;
  line->endWidth = 0.1f;
  line->endColor = {1, 1, 1, 0};
  line->material.SetFloat("_RepeatCount", 10);

  RenderFrame f = RenderList::Build();
  const DrawItem* tile = Find(f, "tile");
  ASSERT_TRUE(tile);
  // World (0, 1)..(2, 3) seen at 216 pixels per unit around the centre (540, 1080).
  EXPECT_EQ(tile->quad[0], Vector2(540, 1296));
  EXPECT_EQ(tile->quad[2], Vector2(972, 1728));
  // flipX swaps the horizontal texture coordinates and leaves the corners alone: quad[0] is still
  // the lower left and quad[2] the upper right.
  EXPECT_EQ(tile->uvMin, Vector2(1, 0));
  EXPECT_EQ(tile->uvMax, Vector2(0, 1));

  const DrawItem* guide = Find(f, "guide");
  ASSERT_TRUE(guide);
  ASSERT_EQ(guide->line.size(), 3u);
  EXPECT_EQ(guide->line[1].position, Vector2(540, 1296));
  EXPECT_FLOAT_EQ(guide->line[0].width, 108);
  EXPECT_FLOAT_EQ(guide->line[1].width, 0.3f * 216);
  EXPECT_FLOAT_EQ(guide->line[2].color.a, 0);
  EXPECT_FLOAT_EQ(guide->material.GetFloat("_RepeatCount"), 10);
}

TEST_F(RenderListTest, WhatLiesEntirelyOffScreenIsNotDrawn) {
  // The screen is 5 units wide around x 0; a tile is one unit wide around its position.
  MakeCamera();
  // The screen's right edge is at x 2.5. This tile starts at 2.9 - 0.5 = 2.4 and shows a sliver;
  // the next starts at 2.51 and misses by a hundredth.
  MakeSprite("reaching in", "Default", 0)->transform().SetPosition({2.9f, 0, 0});
  MakeSprite("just out", "Default", 0)->transform().SetPosition({3.01f, 0, 0});
  MakeSprite("below", "Default", 0)->transform().SetPosition({0, -6, 0});
  auto* across = GameObject::Create("across")->AddComponent<LineRenderer>();
  // Both end points are off screen, yet the line crosses it, so testing the points alone would
  // wrongly drop it.
  across->SetPositions({{-4, 0, 0}, {4, 0, 0}});
  auto* outside = GameObject::Create("outside")->AddComponent<LineRenderer>();
  outside->SetPositions({{-4, 6, 0}, {4, 6, 0}});
  // A thick line whose points are off screen but whose width reaches in.
  auto* thick = GameObject::Create("thick")->AddComponent<LineRenderer>();
  thick->SetPositions({{-1, 5.2f, 0}, {1, 5.2f, 0}});
  // Half the width reaches down from 5.2 to 4.8, below the screen's top edge at 5.
  thick->startWidth = thick->endWidth = 0.8f;
  Canvas* c = MakeCanvas("overlay", RenderMode::ScreenSpaceOverlay, 0);
  MakeImage("panel", c->gameObject());
  Image* away = MakeImage("away", c->gameObject());
  // The canvas has no scaler, so its units are pixels: centred at y 1080 + 1200 = 2280, the image
  // starts at 2230, above the 2160 pixel screen.
  away->rectTransform()->Place({0.5f, 0.5f}, {0, 1200}, {100, 100});

  EXPECT_EQ(Names(RenderList::Build()),
            (std::vector<std::string>{"reaching in", "across", "thick", "panel"}));
}

TEST_F(RenderListTest, ImagesCarryFillGroupAlphaAndScaledGeometry) {
  Screen::SetResolution(540, 1080);  // half the reference: the canvas scales by 0.5
  Canvas* canvas = MakeCanvas("canvas", RenderMode::ScreenSpaceOverlay, 0);
  canvas->gameObject()->AddComponent<CanvasScaler>();
  GameObject* panel = GameObject::Create("panel", canvas->gameObject());
  panel->AddComponent<RectTransform>()->Stretch();
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;

  Image* bar = MakeImage("bar", panel);
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->fillOrigin = Image::Right;
  bar->SetFillAmount(0.25f);
  bar->color = {1, 0, 0, 0.8f};
  // Group alphas multiply down the hierarchy, and an element's own group counts too: 0.5 * 0.5 =
  // 0.25, times the colour's 0.8 gives 0.2.
  bar->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;

  Image* timer = MakeImage("timer", panel);
  timer->type = Image::Type::Filled;
  timer->SetFillAmount(0.3f);
  timer->fillOrigin = Image::Radial360Top;
  timer->fillClockwise = false;

  Image* empty = MakeImage("empty", panel);
  empty->type = Image::Type::Filled;
  // An image filled to zero yields no item at all, just like the image below the group with alpha
  // 0 further down.
  empty->SetFillAmount(0);

  GameObject* hidden = GameObject::Create("hidden", panel);
  hidden->AddComponent<CanvasGroup>()->alpha = 0;
  MakeImage("in hidden", hidden);

  GameObject* apart = GameObject::Create("apart", panel);
  auto* own = apart->AddComponent<CanvasGroup>();
  own->alpha = 0.9f;
  // This cuts the label off from the panel's group: its alpha stays 0.9 instead of becoming 0.45.
  own->ignoreParentGroups = true;
  auto* label = GameObject::Create("label", apart)->AddComponent<Text>();
  label->gameObject()->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 100});
  label->text = "x20";
  label->fontSize = 40;
  label->color = {1, 1, 1, 1};

  RenderFrame f = RenderList::Build();
  EXPECT_EQ(Names(f), (std::vector<std::string>{"bar", "timer", "label"}));
  const DrawItem* b = Find(f, "bar");
  EXPECT_FLOAT_EQ(b->color.a, 0.8f * 0.25f);
  EXPECT_EQ(b->quad[0], Vector2(405, 0));  // the right quarter of 540
  EXPECT_EQ(b->quad[2], Vector2(540, 1080));
  // The texture is cut together with the quad, so the bar shows the right quarter of its picture
  // rather than the whole picture squeezed.
  EXPECT_FLOAT_EQ(b->uvMin.x, 0.75f);
  const DrawItem* t = Find(f, "timer");
  // A radial fill is not cut into geometry here; the item carries origin, amount and direction for
  // the backend to apply.
  EXPECT_TRUE(t->radialFill);
  EXPECT_EQ(t->fillOrigin, Image::Radial360Top);
  EXPECT_FLOAT_EQ(t->fillAmount, 0.3f);
  EXPECT_FALSE(t->fillClockwise);
  const DrawItem* l = Find(f, "label");
  EXPECT_FLOAT_EQ(l->color.a, 0.9f);
  EXPECT_FLOAT_EQ(l->fontSize, 20);
  EXPECT_EQ(l->text, "x20");
  // 400 x 100 canvas units at scale 0.5 are 200 x 50 pixels around the screen centre (270, 540),
  // which gives 170 to 370 across and 515 to 565 up.
  EXPECT_EQ(l->quad[0], Vector2(170, 515));
  EXPECT_EQ(l->quad[2], Vector2(370, 565));
}

TEST_F(RenderListTest, WorldSpaceCanvasFollowsItsTransform) {
  MakeCamera();
  GameObject* go = GameObject::Create("label canvas");
  // Position and scale are set before the RectTransform is added and must still hold afterwards,
  // since the expected rectangle depends on both.
  go->transform().SetPosition({1, -1, 0});
  go->transform().SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units per world unit
  go->AddComponent<RectTransform>()->sizeDelta = {200, 100};
  go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  auto* text = GameObject::Create("count", go)->AddComponent<Text>();
  text->gameObject()->AddComponent<RectTransform>()->Stretch();
  text->text = "x5";
  text->fontSize = 50;

  RenderFrame f = RenderList::Build();
  const DrawItem* t = Find(f, "count");
  ASSERT_TRUE(t);
  // A 2 × 1 world rectangle around (1, -1).
  EXPECT_NEAR(t->quad[0].x, 540 + 0 * 216, 1e-3f);
  EXPECT_NEAR(t->quad[0].y, 1080 - 1.5f * 216, 1e-3f);
  EXPECT_NEAR(t->quad[2].x, 540 + 2 * 216, 1e-3f);
  // The font size scales like the rectangle: 50 canvas units * 0.01 = 0.5 world units, or 108
  // pixels.
  EXPECT_NEAR(t->fontSize, 0.5f * 216, 1e-3f);
}

TEST_F(RenderListTest, CopiedReactivatedAndDestroyedPartsComeAndGo) {
  MakeCamera();
  GameObject* templ = GameObject::Create("brick");
  templ->SetActive(false);  // built asleep, like a pool template
  templ->AddComponent<SpriteRenderer>()->sprite = "tile";
  Canvas* label = MakeCanvas("label", RenderMode::WorldSpace, 0, templ);
  MakeImage("label image", label->gameObject());
  EXPECT_TRUE(RenderList::Build().items.empty());

  GameObject* copy = GameObject::Instantiate(templ);
  // The template stays asleep, so both items come from the copy, which must register its own
  // renderer and nested canvas on waking.
  copy->SetActive(true);
  EXPECT_EQ(Names(RenderList::Build()), (std::vector<std::string>{"brick", "label image"}));
  // Switching off and on again must not register the parts twice; a leftover entry would push the
  // count above two.
  copy->SetActive(false);
  copy->SetActive(true);
  EXPECT_EQ(RenderList::Build().items.size(), 2u);
  Object::DestroyImmediate(copy->GetComponent<SpriteRenderer>());
  Object::DestroyImmediate(copy->transform().GetChild(0)->gameObject()->GetComponent<Canvas>());
  // Without its canvas the image belongs to no canvas and is not drawn.
  EXPECT_TRUE(RenderList::Build().items.empty());
}

TEST_F(RenderListTest, MissingCameraAndUnknownSpritesAreReportedOnce) {
  MakeSprite("lost", "Default", 0)->sprite = "no such sprite";
  Canvas* canvas = MakeCanvas("canvas", RenderMode::ScreenSpaceOverlay, 0);
  MakeImage("ui", canvas->gameObject());
  RenderFrame f = RenderList::Build();
  // Refilling the same frame must replace its items, otherwise "ui" would be listed twice, and
  // must not repeat the camera message.
  RenderList::Build(f);
  EXPECT_FALSE(f.hasCamera);
  // Without a camera the world sprite cannot be placed and is left out, but an overlay canvas
  // needs none and is still drawn.
  EXPECT_EQ(Names(f), (std::vector<std::string>{"ui"}));
  EXPECT_EQ(Logged("No enabled camera"), 1);

  MakeCamera();
  RenderList::Build(f);
  RenderList::Build(f);
  EXPECT_EQ(Names(f), (std::vector<std::string>{"lost", "ui"}));
  EXPECT_EQ(Logged("Unknown sprite 'no such sprite'"), 1);
  EXPECT_EQ(f.items[0].quad[2] - f.items[0].quad[0], Vector2(216, 216));  // the default square
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

TEST_F(RenderListTest, ParticlesInACanvasDrawWithItInSiblingOrderAtTheirPlace) {
  MakeCamera();
  // The canvas has the lower order, 5 against 100, yet comes later in the list, because overlays
  // are drawn after the world.
  MakeSprite("world", "Default", 100);  // in front of everything else in the world
  GameObject* canvas = GameObject::Create("Popup Canvas");
  canvas->AddComponent<Canvas>()->sortingOrder = 5;
  auto element = [&](const char* name, Vector2 at) {
    auto* rt = GameObject::Create(name, canvas)->AddComponent<RectTransform>();
    // Anchored to the canvas's lower left corner with no scaler, the position can be read directly
    // as screen pixels.
    rt->Place({0, 0}, at, {100, 100});
    return rt;
  };
  element("back", {100, 100})->gameObject()->AddComponent<Image>();
  RectTransform* star = element("star", {540, 1080});
  auto* ps = star->gameObject()->AddComponent<ParticleSystem>();
  // With emission off, the three particles from Emit are the only ones. Zero speed and a box of
  // zero size keep them exactly at the star's position, so the expected coordinates are exact.
  ps->emissionEnabled = false;
  ps->startSpeed = 0;
  ps->startSize = 40;  // canvas units
  ps->shape = ParticleSystem::ShapeType::Box;
  ps->boxSize = {0, 0};
  ps->Emit(3);
  element("front", {900, 900})->gameObject()->AddComponent<Image>();

  RenderFrame frame = RenderList::Build();
  std::vector<std::string> order;
  for (const DrawItem& item : frame.items) order.push_back(item.source->name());
  EXPECT_EQ(order, (std::vector<std::string>{"world", "back", "star", "front"}));
  const DrawItem& particles = frame.items[2];
  EXPECT_TRUE(particles.ui);
  ASSERT_EQ(particles.particles.size(), 3u);
  EXPECT_NEAR(particles.particles[0].position.x, 540, 1e-3f);
  EXPECT_NEAR(particles.particles[0].position.y, 1080, 1e-3f);
  // The size is in canvas units like the rectangles, so it stays 40 pixels; taken as world units
  // it would be 40 * 216.
  EXPECT_NEAR(particles.particles[0].size, 40, 1e-3f);
}

}  // namespace
}  // namespace rb
