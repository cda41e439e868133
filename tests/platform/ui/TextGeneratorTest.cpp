// Text layout in the engine: wrapping, rich-text tags, best fit and alignment, measured with
// the headless metrics or a simple one of 10 pixels a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"

namespace rb {
namespace {

// Every character a tenth of the size wide at size 100 (10 pixels), lines as high as the size.
class TenPixels final : public FontMetrics {
 public:
  float Width(const std::string& s, float size, bool bold) const override {
    return static_cast<float>(s.size()) * size / 10 * (bold ? 2 : 1);
  }
  float LineHeight(float size, bool) const override { return size; }
};

std::vector<std::string> Lines(const TextBlock& b) {
  std::vector<std::string> out;
  for (const TextLine& l : b.lines) {
    std::string s;
    for (const TextPiece& p : l.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

TEST(TextGeneratorTest, BreaksAtSpacesThenInsideLongWords) {
  struct Case {
    const char* text;
    bool wrap;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"hello world foo", true, 60, {"hello", "world", "foo"}},
      {"hello world foo", true, 200, {"hello world foo"}},
      {"hello world foo", false, 60, {"hello world foo"}},
      {"ab cd ef", true, 55, {"ab cd", "ef"}},
      {"abcdefghij", true, 40, {"abcd", "efgh", "ij"}},
      {"one\ntwo three", true, 60, {"one", "two", "three"}},
      {"a\n\nb", false, 100, {"a", "", "b"}},
      {"<b>ab</b>cd ef", true, 60, {"abcd", "ef"}},  // bold letters are twice as wide
  };
  TextSettings s;
  s.fontSize = 100;
  for (const Case& c : cases) {
    s.wrap = c.wrap;
    EXPECT_EQ(Lines(TextGenerator::Layout(c.text, s, {c.width, 1000}, TenPixels())), c.lines)
        << c.text;
  }
}

TEST(TextGeneratorTest, TagsStyleTheirPiecesAndOthersAreNotDrawn) {
  auto pieces = TextGenerator::Parse(
      "Get <color=#FFD700>150 <b>coins</b></color> <size=20>now</size>", {10, false, false, {}});
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0].text, "Get ");
  EXPECT_FALSE(pieces[0].style.hasColor);
  EXPECT_EQ(pieces[1].text, "150 ");
  EXPECT_TRUE(pieces[1].style.hasColor);
  EXPECT_NEAR(pieces[1].style.color.g, 215 / 255.f, 1e-3f);
  EXPECT_EQ(pieces[2].text, "coins");
  EXPECT_TRUE(pieces[2].style.bold && pieces[2].style.hasColor);
  EXPECT_EQ(pieces[3].text, " ");
  EXPECT_EQ(pieces[4].style.size, 20);

  EXPECT_EQ(TextGenerator::StripTags("<color=#FF0>Gold</color> x2"), "Gold x2");
  EXPECT_EQ(TextGenerator::StripTags("<sprite=\"coin\" name=\"coin\">150"), "150");
  EXPECT_EQ(TextGenerator::StripTags("3 < 5 and 6 > 4"), "3 < 5 and 6 > 4");
  EXPECT_EQ(TextGenerator::StripTags("a <b"), "a <b");
  // Switched off, tags are text.
  EXPECT_EQ(TextGenerator::Parse("<b>x</b>", {}, false)[0].text, "<b>x</b>");
}

TEST(TextGeneratorTest, BestFitTakesTheLargestSizeThatFitsAndAlignmentPlacesTheBlock) {
  TextSettings s;
  s.fontSize = 40;
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 60;
  s.alignment = TextAnchor::MiddleCenter;
  // "1234" is 0.4 n wide at size n and n high: in 40 x 50 the height caps it at 50, in 16 x 50
  // the width at 40.
  TextBlock b = TextGenerator::Layout("1234", s, {40, 50}, TenPixels());
  EXPECT_EQ(b.fontSize, 50);
  EXPECT_TRUE(b.fits);
  b = TextGenerator::Layout("1234", s, {16, 50}, TenPixels());
  EXPECT_EQ(b.fontSize, 40);
  EXPECT_NEAR(b.lines[0].x, 0, 1e-3f);
  s.wrap = false;
  b = TextGenerator::Layout("123456789", s, {8, 50}, TenPixels());  // nothing fits
  EXPECT_EQ(b.fontSize, 10);
  EXPECT_FALSE(b.fits);
  s.bestFit = false;
  b = TextGenerator::Layout("ab", s, {100, 100}, TenPixels());
  EXPECT_NEAR(b.lines[0].x, (100 - 8) / 2.f, 1e-3f);
  EXPECT_NEAR(b.lines[0].y, (100 - 40) / 2.f, 1e-3f);
}

TEST(TextGeneratorTest, TextsMeasureHeadlessWithTheGamesFace) {
  World::Reset();
  GameObject* canvas = GameObject::Create("canvas");
  canvas->AddComponent<Canvas>();
  // A brick cell of 100 units: a four-digit life shrinks to fit; the default metrics are those
  // of DejaVu Sans, whose digits are 0.636 of the size wide.
  GameObject* cell = GameObject::Create("life", canvas);
  cell->AddComponent<RectTransform>()->sizeDelta = {100, 100};
  Text* life = cell->AddComponent<Text>();
  life->text = "2400";
  life->fontSize = 60;
  life->resizeTextForBestFit = true;
  life->resizeTextMinSize = 10;
  life->resizeTextMaxSize = 60;
  life->wrap = false;
  EXPECT_EQ(life->FittedFontSize(), 39);  // 4 x 0.636 x 39 = 99.2
  EXPECT_TRUE(life->Layout().fits);
  EXPECT_NEAR(life->PreferredSize().x, 4 * 0.636f * 60, 1e-2f);
  // A caption wrapped at a button's width.
  life->text = "Watch a video";
  Vector2 wrapped = life->PreferredSize(300);
  EXPECT_GT(wrapped.y, life->PreferredSize().y * 1.5f);
  World::Reset();
}

}  // namespace
}  // namespace rb
