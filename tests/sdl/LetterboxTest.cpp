#include "sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace rb::sdl {
namespace {

struct Case {
  int outW, outH;
  int x, y, width, height;
};

TEST(LetterboxTest, FitsThePortraitFrameCentredWithBars) {
  const Case cases[] = {
      {1080, 2160, 0, 0, 1080, 2160},   // the reference itself
      {540, 1080, 0, 0, 540, 1080},     // the default window
      {1920, 1080, 690, 0, 540, 1080},  // landscape: bars left and right
      {1000, 1000, 250, 0, 500, 1000},  // square
      {540, 1500, 0, 210, 540, 1080},   // taller than the game: bars above and below
      {1081, 2160, 0, 0, 1080, 2160},   // one pixel too wide: the half-pixel bar rounds away
      {3, 4, 0, 0, 2, 4},               // tiny, still never empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
    Letterbox b = Letterbox::Fit(c.outW, c.outH);
    EXPECT_EQ(b.x, c.x);
    EXPECT_EQ(b.y, c.y);
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.height, c.height);
    EXPECT_GT(b.scale, 0);
    EXPECT_LE(b.x + b.width, c.outW);
    EXPECT_LE(b.y + b.height, c.outH);
  }
}

TEST(LetterboxTest, MapsPointsBothWaysAndClampsPointsInTheBars) {
  Letterbox b = Letterbox::Fit(1920, 1080);  // scale 0.5, picture from x 690 to 1230
  EXPECT_FLOAT_EQ(b.scale, 0.5f);
  Vector2 centre = b.ToReference({960, 540});
  EXPECT_FLOAT_EQ(centre.x, 540);
  EXPECT_FLOAT_EQ(centre.y, 1080);
  for (Vector2 p : {Vector2{0, 0}, Vector2{1080, 2160}, Vector2{123.5f, 1999}}) {
    Vector2 back = b.ToReference(b.ToOutput(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  EXPECT_FALSE(b.Contains({100, 500}));
  Vector2 left = b.ToReference({100, 500});  // in the left bar: the picture's left edge
  EXPECT_FLOAT_EQ(left.x, 0);
  Vector2 right = b.ToReference({1900, -50});
  EXPECT_FLOAT_EQ(right.x, 1080);
  EXPECT_FLOAT_EQ(right.y, 0);
}

TEST(LetterboxTest, AnEmptyOutputGivesAnEmptyBox) {
  for (auto [w, h] : {std::pair{0, 0}, {0, 100}, {100, -1}}) {
    Letterbox b = Letterbox::Fit(w, h);
    EXPECT_EQ(b.width, 0);
    EXPECT_EQ(b.height, 0);
    EXPECT_EQ(b.scale, 0);
    Vector2 p = b.ToReference({10, 10});  // no division by zero
    EXPECT_EQ(p.x, 0);
  }
}

}  // namespace
}  // namespace rb::sdl
