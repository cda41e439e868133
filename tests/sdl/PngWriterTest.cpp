/*
 * Checks the PNG writer by reading its output back with the tests' own decoder, first in memory
 * and then through a file in a temporary folder. A generated pattern serves as the picture, so any
 * shape can be compared byte for byte.
 */
#include "sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/LogCapture.h"
#include "sdl/PngReader.h"
#include "support/TempDir.h"

namespace rb::sdl {
namespace {

// Each channel follows its own formula, so swapped channels or axes show up. Red wraps at 256: x =
// 7 gives 259, stored as 3.
std::vector<uint8_t> Pattern(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 37);
      p[1] = static_cast<uint8_t>(y * 11);
      p[2] = static_cast<uint8_t>((x ^ y) * 5);
      p[3] = static_cast<uint8_t>(255 - x - y);
    }
  return rgba;
}

TEST(PngWriterTest, PixelsSurviveTheRoundTripAtSeveralShapes) {
  // 7 by 3 and 3 by 7 would expose a width and height mix-up.
  for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {3, 7}, {64, 40}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::vector<uint8_t> rgba = Pattern(w, h);
    test::PngImage img = test::DecodePng(EncodePng(w, h, rgba));
    ASSERT_EQ(img.error, "");
    EXPECT_EQ(img.width, w);
    EXPECT_EQ(img.height, h);
    EXPECT_EQ(img.rgba, rgba);
  }
}

TEST(PngWriterTest, WritesAFileAndRefusesWhatItCannotWrite) {
  TempDir dir;
  const std::string path = dir.File("png_writer_test.png");
  const std::vector<uint8_t> rgba = Pattern(5, 4);
  ASSERT_TRUE(WritePng(path, 5, 4, rgba));
  test::PngImage img = test::ReadPng(path);
  EXPECT_EQ(img.error, "");
  EXPECT_EQ(img.rgba, rgba);

  // Capture starts after the good write, so the three lines counted below belong to the three
  // refusals.
  test::LogCapture logs;
  EXPECT_FALSE(WritePng("/no/such/folder/x.png", 5, 4, rgba));
  EXPECT_FALSE(WritePng(path, 5, 4, std::vector<uint8_t>(10)));  // fewer pixels than the size
  EXPECT_FALSE(WritePng(path, 0, 4, rgba));
  EXPECT_EQ(logs.lines.size(), 3u);
}

}  // namespace
}  // namespace rb::sdl
