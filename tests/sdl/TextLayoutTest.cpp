/*
 * Checks how text is split into lines and stripped of markup, without loading a font: the line
 * breaker takes its measuring function as an argument, and a fixed-width one is passed here.
 */
#include <gtest/gtest.h>

#include "sdl/TextPainter.h"

namespace rb::sdl {
namespace {

// Every character 10 pixels wide.
float Width(const std::string& s) {
  return 10.f * static_cast<float>(s.size());
}

TEST(TextLayoutTest, BreaksAtSpacesThenInsideLongWords) {
  struct Case {
    const char* text;
    bool wrap;
    float width;
    std::vector<std::string> lines;
  };
  // A line may fill the width exactly: four letters fit in 40. A newline breaks even with wrap
  // off, and an empty line between two is kept.
  const Case cases[] = {
      {"hello world foo", true, 60, {"hello", "world", "foo"}},
      {"hello world foo", true, 200, {"hello world foo"}},
      {"hello world foo", false, 60, {"hello world foo"}},
      {"ab cd ef", true, 55, {"ab cd", "ef"}},
      {"abcdefghij", true, 40, {"abcd", "efgh", "ij"}},
      {"one\ntwo three", true, 60, {"one", "two", "three"}},
      {"a\n\nb", false, 100, {"a", "", "b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextLayout::Lines(c.text, c.wrap, c.width, Width), c.lines) << c.text;
}

TEST(TextLayoutTest, MarkupTagsAreNotDrawn) {
  EXPECT_EQ(TextLayout::StripTags("<color=#FF0>Gold</color> x2"), "Gold x2");
  EXPECT_EQ(TextLayout::StripTags("<sprite=\"coin\" name=\"coin\">150"), "150");
  // A lone < with no tag after it stays as text, closed later or not.
  EXPECT_EQ(TextLayout::StripTags("3 < 5 and 6 > 4"), "3 < 5 and 6 > 4");
  EXPECT_EQ(TextLayout::StripTags("a <b"), "a <b");
}

}  // namespace
}  // namespace rb::sdl
