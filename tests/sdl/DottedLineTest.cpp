#include "sdl/DottedLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderList.h"

namespace rb::sdl {
namespace {

TEST(DottedLineTest, DotCountFollowsRepeatCount) {
  struct Case {
    float repeat;
    int dots;
  };
  const Case cases[] = {{0, 0},
                        {1, 1},
                        {12.4f, 12},
                        {12.6f, 13},
                        {-3, 0},
                        {1e9f, DottedLine::kMaxDots},
                        {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) {
    Material m("dotted");
    m.SetFloat("_RepeatCount", c.repeat);
    EXPECT_EQ(DottedLine::DotCount(m), c.dots) << c.repeat;
  }
  EXPECT_EQ(DottedLine::DotCount(Material("dotted")), 0);  // never set
}

TEST(DottedLineTest, DotsSitInTheMiddleOfEqualStretchesAroundBends) {
  // An L of length 6 + 4: five dots, one every 2 units, the third on the corner's far side.
  std::vector<DrawVertex> line = {
      {{0, 0}, 2, Color::white()}, {{6, 0}, 2, Color::white()}, {{6, 4}, 4, Color{1, 1, 1, 0}}};
  std::vector<Dot> dots = DottedLine::Place(line, 5);
  ASSERT_EQ(dots.size(), 5u);
  const Vector2 expected[] = {{1, 0}, {3, 0}, {5, 0}, {6, 1}, {6, 3}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(dots[i].position.x, expected[i].x, 1e-4) << i;
    EXPECT_NEAR(dots[i].position.y, expected[i].y, 1e-4) << i;
  }
  EXPECT_FLOAT_EQ(dots[0].diameter, 2);
  EXPECT_NEAR(dots[4].diameter, 3.5f, 1e-4);  // 3/4 of the way up the last leg
  EXPECT_NEAR(dots[4].color.a, 0.25f, 1e-4);

  EXPECT_TRUE(
      DottedLine::Place({{{2, 2}, 1, Color::white()}, {{2, 2}, 1, Color::white()}}, 8).empty());
  EXPECT_TRUE(DottedLine::Place(line, 0).empty());
}

// The game sets "_RepeatCount" to dots per unit times the path's length: the drawn dots then
// keep one spacing in pixels whatever the length of the line.
TEST(DottedLineTest, GuideLineDotsKeepTheirSpacingAtAnyLength) {
  World::Reset();
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->orthographicSize = 10;
  GameObject* guide = GameObject::Create("Guide");
  auto* line = guide->AddComponent<LineRenderer>();
  line->material.style = "dotted";
  const float dotsPerUnit = 5;
  for (float length : {3.f, 7.5f, 14.f}) {
    line->SetPositions(
        {{0, -5, 0}, {0, -5 + length * 0.6f, 0}, {length * 0.4f, -5 + length * 0.6f, 0}});
    line->material.SetFloat("_RepeatCount", dotsPerUnit * line->WorldLength());
    RenderFrame frame = RenderList::Build();
    const DrawItem* item = nullptr;
    for (const DrawItem& i : frame.items)
      if (i.kind == DrawKind::Line) item = &i;
    ASSERT_NE(item, nullptr);
    std::vector<Dot> dots = DottedLine::Place(item->line, DottedLine::DotCount(item->material));
    ASSERT_EQ(static_cast<int>(dots.size()), static_cast<int>(std::lround(dotsPerUnit * length)));
    const float pixelsPerUnit = cam->GetComponent<Camera>()->PixelsPerUnit();
    // Neighbours on the first leg are one spacing apart.
    EXPECT_NEAR(Vector2::Distance(dots[0].position, dots[1].position), pixelsPerUnit / dotsPerUnit,
                0.01f * pixelsPerUnit);
  }
  World::Reset();
}

}  // namespace
}  // namespace rb::sdl
