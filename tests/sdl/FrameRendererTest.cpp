#include "sdl/FrameRenderer.h"

#include <gtest/gtest.h>

#include "core/LogCapture.h"
#include "platform/ui/FontMetrics.h"

namespace rb::sdl {
namespace {

// Draws into a 200 x 400 surface through SDL's software renderer: no display needed.
class FrameRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The colour at output pixel (x, y), y down.
  SDL_Color At(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // A frame of the reference size with no camera: a flat background.
  static RenderFrame Frame() {
    RenderFrame f;
    f.width = kReferenceWidth;
    f.height = kReferenceHeight;
    f.background = Color{0, 0, 1, 1};
    return f;
  }
  static DrawItem Rect(float x, float y, float w, float h, Color c) {
    DrawItem item;
    item.kind = DrawKind::Image;
    item.ui = true;
    item.color = c;
    item.quad = {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
    return item;
  }
  static constexpr int kW = 200, kH = 400;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(FrameRendererTest, DrawsInsideTheLetterboxInListOrder) {
  FrameRenderer r(renderer_, {});
  RenderFrame f = Frame();
  f.items.push_back(Rect(0, 0, 540, 2160, Color{1, 0, 0, 1}));      // left half red
  f.items.push_back(Rect(0, 0, 1080, 1080, Color{0, 1, 0, 0.5f}));  // lower half, half green
  // A 200 x 300 output: the 150 x 300 picture sits between bars 25 pixels wide.
  Letterbox box = Letterbox::Fit(kW, 300);
  ASSERT_EQ(box.x, 25);
  r.Draw(f, box);
  SDL_RenderPresent(renderer_);
  SDL_Color bar = At(5, 100), topLeft = At(40, 40), topRight = At(160, 40), lowLeft = At(40, 250),
            lowRight = At(160, 250);
  EXPECT_EQ(bar.r + bar.g + bar.b, 0);  // the bars stay black
  EXPECT_EQ(topLeft.r, 255);
  EXPECT_EQ(topRight.b, 255);      // the frame's background
  EXPECT_NEAR(lowLeft.r, 128, 2);  // red under half green
  EXPECT_NEAR(lowLeft.g, 128, 2);
  EXPECT_NEAR(lowRight.g, 128, 2);
  EXPECT_NEAR(lowRight.b, 128, 2);
}

TEST_F(FrameRendererTest, RadialFillDrawsOnlyItsShareOfTheTurn) {
  FrameRenderer r(renderer_, {});
  RenderFrame f = Frame();
  DrawItem pie = Rect(0, 0, 1080, 2160, Color::white());
  pie.radialFill = true;
  pie.fillOrigin = 2;  // top
  pie.fillAmount = 0.25f;
  pie.fillClockwise = true;
  f.items.push_back(pie);
  r.Draw(f, Letterbox::Fit(kW, kH));
  SDL_RenderPresent(renderer_);
  // A quarter turn clockwise from the top: the upper-right quarter only.
  EXPECT_EQ(At(150, 100).g, 255);
  EXPECT_EQ(At(50, 100).g, 0);
  EXPECT_EQ(At(150, 300).g, 0);
  EXPECT_EQ(At(50, 300).g, 0);
}

TEST_F(FrameRendererTest, UnknownSpritesDrawAsTintedPanelsAndMissingFontsFallBack) {
  test::LogCapture logs;
  FrameRenderer r(renderer_, {"/no/such/font.ttf", "/no/such/bold.ttf"});
  EXPECT_FALSE(r.text().HasFonts());
  EXPECT_EQ(logs.lines.size(), 1u);  // one line, not one per text
  RenderFrame f = Frame();
  DrawItem panel = Rect(0, 0, 1080, 1080, Color{1, 1, 0, 1});
  panel.sprite = "nothing by this name";
  f.items.push_back(panel);
  DrawItem text = Rect(0, 1200, 1080, 400, Color::white());
  text.kind = DrawKind::Text;
  text.text = "SCORE 120";
  text.fontSize = 120;
  text.alignment = TextAnchor::MiddleCenter;
  f.items.push_back(text);
  r.Draw(f, Letterbox::Fit(kW, kH));
  SDL_RenderPresent(renderer_);
  SDL_Color middle = At(100, 300), corner = At(0, 399);
  EXPECT_GT(middle.r, 200);  // the tint fills the (softly shaded) panel
  EXPECT_GT(middle.g, 200);
  EXPECT_EQ(middle.b, 0);
  EXPECT_EQ(corner.r, 0);  // and its corners are round
  // The built-in font wrote something white in the text's rectangle.
  int white = 0;
  for (int y = 70; y < 140; ++y)
    for (int x = 0; x < kW; ++x) white += At(x, y).r == 255 && At(x, y).g == 255;
  EXPECT_GT(white, 50);
  EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(FrameRendererTest, AdditiveItemsAddTheirLightWhateverTheirShape) {
  FrameRenderer r(renderer_, {});
  RenderFrame f = Frame();  // blue background
  f.items.push_back(Rect(0, 0, 1080, 2160, Color{0.5f, 0, 0, 1}));
  // Half-strength green: blended it would halve the red; added it leaves the red alone.
  DrawItem plain = Rect(0, 0, 540, 2160, Color{0, 1, 0, 0.5f});
  DrawItem glow = Rect(540, 0, 540, 2160, Color{0, 1, 0, 0.5f});
  glow.material.style = Material::Additive;
  f.items.push_back(plain);
  f.items.push_back(glow);
  // A textured additive particle in the same frame keeps its own blending.
  DrawItem spark;
  spark.kind = DrawKind::Particles;
  spark.material.style = Material::Additive;
  spark.particles.push_back({{810, 540}, 200, Color{0, 0, 1, 1}});
  f.items.push_back(spark);
  r.Draw(f, Letterbox::Fit(kW, kH));
  SDL_RenderPresent(renderer_);
  const SDL_Color blended = At(50, 100), added = At(150, 100), sparked = At(150, 300);
  EXPECT_NEAR(blended.r, 64, 2);
  EXPECT_NEAR(blended.g, 128, 2);
  EXPECT_NEAR(added.r, 128, 2);
  EXPECT_NEAR(added.g, 128, 2);
  EXPECT_NEAR(sparked.r, 128, 2);  // red, plus blue light
  EXPECT_GT(sparked.b, 200);
}

TEST_F(FrameRendererTest, MasksClipItemsAndThePainterLendsTheEngineItsFontMetrics) {
  {
    FrameRenderer fr(renderer_, FrameRenderer::Fonts{});
    // Two red squares, the second masked to the left half of the frame: only its left part shows.
    RenderFrame f = Frame();
    DrawItem masked = Rect(0, 1000, 1080, 200, Color{1, 0, 0, 1});
    masked.clipped = true;
    masked.clip = {0, 0, 540, 2160};
    f.items.push_back(masked);
    fr.Draw(f, Letterbox::Fit(kW, kH));
    EXPECT_EQ(At(50, 190).r, 255);
    EXPECT_EQ(At(150, 190).r, 0);

    // The engine measures with the drawn faces while the painter lives, and the headless
    // metrics agree with them.
    if (fr.text().HasFonts()) {
      FixedFontMetrics fixed;
      for (const char* s : {"LEVEL 12", "Watch a video", "2400", "No ads available at this time"})
        for (bool bold : {false, true}) {
          float real = FontMetrics::Current().Width(s, 48, bold);
          EXPECT_NEAR(fixed.Width(s, 48, bold), real, real * 0.03f + 2) << s;
        }
    }
  }
  EXPECT_NEAR(FontMetrics::Current().Width("0", 1000, false), 636, 1e-3f);  // fixed again
}

TEST_F(FrameRendererTest, RichTextTagsDrawTheirColours) {
  FrameRenderer fr(renderer_, FrameRenderer::Fonts{});
  RenderFrame f = Frame();
  f.background = Color::black();
  DrawItem text;
  text.kind = DrawKind::Text;
  text.ui = true;
  text.color = Color::white();
  text.text = "<color=#FF0000>MMMM</color><b>MMMM</b>";
  text.fontSize = 200;
  text.alignment = TextAnchor::MiddleLeft;
  text.quad = {Vector2{0, 0}, Vector2{0, 2160}, Vector2{1080, 2160}, Vector2{1080, 0}};
  f.items.push_back(text);
  fr.Draw(f, Letterbox::Fit(kW, kH));
  int red = 0, white = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      SDL_Color c = At(x, y);
      if (c.r > 200 && c.g < 60 && c.b < 60) red += x < kW / 2;
      if (c.r > 200 && c.g > 200 && c.b > 200) white += x >= kW / 2;
    }
  EXPECT_GT(red, 50);    // the tagged half in red
  EXPECT_GT(white, 50);  // the rest in the text's own colour
}

}  // namespace
}  // namespace rb::sdl
