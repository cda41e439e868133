/*
 * Paints the introduction pictures and the tutorial's pointer into pixmaps at the requested size.
 * A name is first mapped to a subject; the subject then picks one of four scene painters, which
 * works on a freshly made 5 by 3 board. Scenes are painted back to front, so the order of calls
 * decides what covers what. Nearly all lengths are fractions of the cell or picture size, which
 * lets one scene fit different dimensions. The finished pixmap is moved out to the caller.
 */
#include "sdl/IntroArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sdl/ArtGenerator.h"

namespace rb::sdl::IntroArt {
namespace {

// Both counts are odd, so the board has a true middle cell. The scenes address it literally as
// column 2, row 1, and those indices must change together with these counts.
constexpr int kCols = 5, kRows = 3;

const Rgba kBoardTop{52, 46, 112, 255};
const Rgba kBoardBottom{18, 22, 54, 255};
const Rgba kBeam{255, 244, 190, 255};
const Rgba kLaserBeam{255, 92, 120, 255};
const Rgba kTrail{255, 255, 255, 150};

// `src` drawn over `dst` into the box (x, y, w, h), alpha-blended, with an optional fade.
void Blit(Pixmap& dst, const Pixmap& src, int x, int y, int w, int h, float alpha = 1) {
  if (w <= 0 || h <= 0) return;
  // Scaling comes first, so the loop below maps one scaled pixel to one target pixel.
  const Pixmap scaled = src.Resampled(0, 0, src.width(), src.height(), w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const Rgba c = scaled.At(i, j);
      if (c.a == 0) continue;
      // The pixel's own alpha goes into the blend factor while the colour is passed as opaque, so
      // transparency counts once. A pixel of alpha 128 at fade 0.35 blends at about 0.18.
      dst.Blend(x + i, y + j, c.WithAlpha(255), alpha * c.a / 255.f);
    }
}

// The canvas together with its grid layout, in pixels with y growing downwards. MakeBoard sets the
// layout before anything is placed, as the cell positions all derive from it.
struct Board {
  Pixmap p;
  float cell = 0, gap = 0, x0 = 0, y0 = 0;

  // The box of cell (col, row), row 0 at the top.
  float X(int col) const { return x0 + col * (cell + gap); }
  float Y(int row) const { return y0 + row * (cell + gap); }
  Vector2 Centre(int col, int row) const { return {X(col) + cell / 2, Y(row) + cell / 2}; }

  void Brick(int col, int row, BrickLook look, int band, float alpha = 1) {
    // Position and size are cut to whole pixels here, while beams and trails keep their fractions.
    Blit(p, ArtGenerator::Brick(look, band), static_cast<int>(X(col)), static_cast<int>(Y(row)),
         static_cast<int>(cell), static_cast<int>(cell), alpha);
  }
  void Ball(Vector2 at, float radius) {
    Blit(p, ArtGenerator::Ball(0), static_cast<int>(at.x - radius), static_cast<int>(at.y - radius),
         static_cast<int>(2 * radius), static_cast<int>(2 * radius));
  }
  // A glowing band from `a` to `b` (horizontal or vertical).
  void Beam(Vector2 a, Vector2 b, float thickness, Rgba color) {
    // The box reaches half a thickness past both end points. With a and b level, its height is
    // therefore exactly the thickness, centred on the line.
    const float x = std::min(a.x, b.x) - thickness / 2, y = std::min(a.y, b.y) - thickness / 2;
    const float w = std::fabs(b.x - a.x) + thickness, h = std::fabs(b.y - a.y) + thickness;
    // Three layers make the glow: a faint halo one thickness wider on every side, the coloured
    // body, then a near-white core 0.4 of the thickness across. Painted in another order, the halo
    // would tint the core.
    p.FillRoundedRect(x - thickness, y - thickness, w + 2 * thickness, h + 2 * thickness,
                      thickness * 1.5f, color.WithAlpha(60));
    p.FillRoundedRect(x, y, w, h, thickness / 2, color.WithAlpha(200));
    p.FillRoundedRect(x + thickness * 0.3f, y + thickness * 0.3f, w - thickness * 0.6f,
                      h - thickness * 0.6f, thickness / 3, Rgba{255, 255, 255, 230});
  }
  // A dotted path through the points, as the guide line draws it.
  void Trail(const std::vector<Vector2>& points, float dot) {
    for (size_t k = 1; k < points.size(); ++k) {
      const Vector2 a = points[k - 1], b = points[k];
      const float length = Vector2::Distance(a, b);
      // Dots sit three dot widths apart, starting at each segment's first point. A segment of zero
      // length skips the loop, so the division by length below never sees zero.
      for (float t = 0; t < length; t += dot * 3) {
        const Vector2 at = Vector2::Lerp(a, b, t / length);
        p.FillCircle(at.x, at.y, dot / 2, kTrail);
      }
    }
  }
  // A broken brick: a few chips flying from its place.
  void Burst(int col, int row) {
    const Vector2 c = Centre(col, row);
    for (int k = 0; k < 6; ++k) {
      // 1.047 radians is about 60 degrees, which spreads the six chips evenly round the circle;
      // the 0.3 turns the ring off the axes.
      const float a = k * 1.047f + 0.3f;
      const float r = cell * 0.38f;
      p.FillRoundedRect(c.x + std::cos(a) * r - cell * 0.07f, c.y + std::sin(a) * r - cell * 0.07f,
                        cell * 0.14f, cell * 0.14f, cell * 0.04f, Rgba{255, 236, 200, 200});
    }
    p.FillGlow(c.x, c.y, cell * 0.45f, Rgba{255, 250, 220, 140});
  }
};

Board MakeBoard(int width, int height) {
  Board b;
  b.p = Pixmap(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  b.p.FillRoundedRectGradient(0, 0, w, h, std::min(w, h) * 0.08f, kBoardTop, kBoardBottom);
  b.gap = std::min(w, h) * 0.02f;
  // The tighter direction sets the square cell, leaving margins of at least 7 percent. For 500 by
  // 300 the gap is 6, and the cell is the smaller of (430 - 24) / 5 = 81.2 and (258 - 12) / 3 =
  // 82, so 81.2.
  b.cell = std::min((w * 0.86f - (kCols - 1) * b.gap) / kCols,
                    (h * 0.86f - (kRows - 1) * b.gap) / kRows);
  // What the grid leaves over is split evenly: at 500 by 300, x0 is (500 - 430) / 2 = 35.
  b.x0 = (w - (kCols * b.cell + (kCols - 1) * b.gap)) / 2;
  b.y0 = (h - (kRows * b.cell + (kRows - 1) * b.gap)) / 2;
  return b;
}

// The ordinary bricks around the subject, in gentle bands; `skip` tells which cells stay empty.
template <class Skip>
void Fill(Board& b, Skip skip, float alpha = 1) {
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; ++col)
      if (!skip(col, row)) b.Brick(col, row, BrickLook::Plain, (col + row) % 3, alpha);
}

// Paints a breaker going off: cells it reaches are shown as faded bricks with bursts over them,
// the others whole. The subject brick comes last so that beams and bursts don't cover it.
void Breaker(Board& b, BrickLook look, bool row, bool column, bool area) {
  auto hit = [&](int c, int r) {
    // Area takes precedence over row and column. It covers columns 1 to 3 in all three rows, nine
    // cells with the subject's own.
    if (area) return std::abs(c - 2) <= 1 && std::abs(r - 1) <= 1;
    return (row && r == 1) || (column && c == 2);
  };
  Fill(b, hit);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (hit(c, r) && !(c == 2 && r == 1)) b.Brick(c, r, BrickLook::Plain, 4, 0.35f);
  if (row) b.Beam(b.Centre(0, 1), b.Centre(kCols - 1, 1), b.cell * 0.22f, kBeam);
  if (column) b.Beam(b.Centre(2, 0), b.Centre(2, kRows - 1), b.cell * 0.22f, kBeam);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (hit(c, r) && !(c == 2 && r == 1)) b.Burst(c, r);
  if (area)
    b.p.StrokeCircle(b.Centre(2, 1).x, b.Centre(2, 1).y, b.cell * 1.5f, b.cell * 0.08f,
                     kBeam.WithAlpha(180));
  b.Brick(2, 1, look, 5);
}

// Unlike the breaker scene, the bricks in the line stay whole and only get a glow, since just the
// middle cell is left out of the fill.
void Laser(Board& b, BrickLook look, bool row, bool column) {
  auto inLine = [&](int c, int r) { return (row && r == 1) || (column && c == 2); };
  Fill(b, [&](int c, int r) { return c == 2 && r == 1; });
  if (row) b.Beam(b.Centre(0, 1), b.Centre(kCols - 1, 1), b.cell * 0.12f, kLaserBeam);
  if (column) b.Beam(b.Centre(2, 0), b.Centre(2, kRows - 1), b.cell * 0.12f, kLaserBeam);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (inLine(c, r) && !(c == 2 && r == 1))
        b.p.FillGlow(b.Centre(c, r).x, b.Centre(c, r).y, b.cell * 0.5f, Rgba{255, 200, 210, 120});
  b.Brick(2, 1, look, 3);
  // A ball flying straight through the laser.
  const Vector2 at = b.Centre(2, 1);
  // The picture's height is its bottom edge, so the trail enters from below and leaves above the
  // top row.
  const float h = static_cast<float>(b.p.height());
  b.Trail({{at.x - b.cell * 1.6f, h}, {at.x + b.cell * 0.9f, b.Y(0) - b.gap}}, b.cell * 0.08f);
  b.Ball({at.x + b.cell * 0.45f, at.y - b.cell * 0.75f}, b.cell * 0.16f);
}

void ExtraBall(Board& b) {
  // A row of bricks above, the ring in the open below them: one ball goes in, two come out.
  Fill(b, [](int, int r) { return r != 0; });
  b.Brick(2, 1, BrickLook::ExtraBall, 0);
  const Vector2 ring = b.Centre(2, 1);
  const float h = static_cast<float>(b.p.height());
  const Vector2 in{ring.x - b.cell * 1.4f, h};
  // This height equals the top of the middle row, one gap under the bricks, so the outgoing trail
  // stops short of them.
  const Vector2 out{ring.x + b.cell * 1.1f, b.Y(0) + b.cell + b.gap};
  b.Trail({in, ring}, b.cell * 0.08f);
  b.Trail({ring, out}, b.cell * 0.08f);
  b.Ball(Vector2::Lerp(in, ring, 0.45f), b.cell * 0.17f);
  const Vector2 away = Vector2::Lerp(ring, out, 0.7f);
  b.Ball(away + Vector2{-b.cell * 0.2f, b.cell * 0.12f}, b.cell * 0.17f);
  b.Ball(away + Vector2{b.cell * 0.2f, b.cell * 0.3f}, b.cell * 0.17f);
  // A plus by the ball that joined.
  const Vector2 plus = b.Centre(3, 2) + Vector2{b.cell * 0.2f, -b.cell * 0.1f};
  // The arm is half a bar's length; both bars are centred on the same point and cross there.
  const float arm = b.cell * 0.22f, thick = b.cell * 0.09f;
  const Rgba green{120, 255, 150, 255};
  b.p.FillRoundedRect(plus.x - arm, plus.y - thick / 2, 2 * arm, thick, thick / 2, green);
  b.p.FillRoundedRect(plus.x - thick / 2, plus.y - arm, thick, 2 * arm, thick / 2, green);
}

void Ordinary(Board& b) {
  static const BrickLook looks[] = {BrickLook::Plain, BrickLook::Faceted, BrickLook::Striped,
                                    BrickLook::Studded, BrickLook::Framed};
  // The look advances by one per column, so each row shows all five. Bands step by two along a row
  // and by three down a column, which keeps direct neighbours different.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) b.Brick(c, r, looks[(c + r) % 5], (c * 2 + r * 3) % 8);
}

}  // namespace

// The match is exact and case-sensitive. An unknown name gives None, which Picture would paint
// like Ordinary.
Subject SubjectOf(const std::string& name) {
  static const std::pair<const char*, Subject> names[] = {
      {"intro_extra_ball", Subject::ExtraBall},
      {"intro_ordinary", Subject::Ordinary},
      {"intro_row_breaker", Subject::RowBreaker},
      {"intro_column_breaker", Subject::ColumnBreaker},
      {"intro_cross_breaker", Subject::CrossBreaker},
      {"intro_area_breaker", Subject::AreaBreaker},
      {"intro_row_laser", Subject::RowLaser},
      {"intro_column_laser", Subject::ColumnLaser},
      {"intro_cross_laser", Subject::CrossLaser}};
  for (const auto& [n, s] : names)
    if (name == n) return s;
  return Subject::None;
}

bool IsPointer(const std::string& name) {
  return name == "tutorial_pointer";
}

Pixmap Picture(Subject subject, int width, int height) {
  // Tiny, zero or negative sizes are raised to 64 by 40, so the result can be larger than
  // requested.
  Board b = MakeBoard(std::max(width, 64), std::max(height, 40));
  switch (subject) {
    case Subject::ExtraBall:
      ExtraBall(b);
      break;
    case Subject::Ordinary:
    case Subject::None:
      Ordinary(b);
      break;
    case Subject::RowBreaker:
      Breaker(b, BrickLook::RowBreaker, true, false, false);
      break;
    case Subject::ColumnBreaker:
      Breaker(b, BrickLook::ColumnBreaker, false, true, false);
      break;
    case Subject::CrossBreaker:
      Breaker(b, BrickLook::CrossBreaker, true, true, false);
      break;
    case Subject::AreaBreaker:
      Breaker(b, BrickLook::AreaBreaker, false, false, true);
      break;
    case Subject::RowLaser:
      Laser(b, BrickLook::RowLaser, true, false);
      break;
    case Subject::ColumnLaser:
      Laser(b, BrickLook::ColumnLaser, false, true);
      break;
    case Subject::CrossLaser:
      Laser(b, BrickLook::CrossLaser, true, true);
      break;
  }
  // The pixmap is a member of the local board, which a plain return would copy; the board isn't
  // used afterwards.
  return std::move(b.p);
}

Pixmap Pointer(int width, int height) {
  // The same guard as for the pictures, here with a minimum of 32 by 24.
  const float w = static_cast<float>(std::max(width, 32));
  const float h = static_cast<float>(std::max(height, 24));
  Pixmap p(static_cast<int>(w), static_cast<int>(h));
  // A chunky arrow pointing right, its tip at the right edge's middle (the pointer's pivot).
  auto arrow = [&](float inset) {
    const float headBase = w * 0.52f;
    const float shaft = h * 0.2f;
    // The outline runs from the shaft's upper left corner over the head's tip and back along the
    // lower side. A larger inset pulls the points inwards, so shapes with growing insets nest
    // inside one another.
    return std::vector<Vector2>{{inset + w * 0.04f, h / 2 - shaft + inset * 0.3f},
                                {headBase, h / 2 - shaft + inset * 0.3f},
                                {headBase - inset * 0.2f, inset * 1.4f + h * 0.04f},
                                {w - inset * 1.6f - 1, h / 2},
                                {headBase - inset * 0.2f, h - inset * 1.4f - h * 0.04f},
                                {headBase, h / 2 + shaft - inset * 0.3f},
                                {inset + w * 0.04f, h / 2 + shaft - inset * 0.3f}};
  };
  std::vector<Vector2> shadow = arrow(0);
  // The shadow is shifted left and down, and painted first so that the arrow covers most of it.
  for (Vector2& v : shadow) v = v + Vector2{-2, 4};
  p.FillPolygon(shadow, Rgba{0, 0, 0, 90});
  // The full outline in dark brown remains visible as a rim round the smaller yellow arrow painted
  // over it.
  p.FillPolygon(arrow(0), Rgba{120, 60, 10, 255});
  p.FillPolygon(arrow(h * 0.07f), Rgba{255, 200, 50, 255});
  // A light along the top edge.
  std::vector<Vector2> light = arrow(h * 0.16f);
  // Points below the limit are raised to it, which flattens the lower half into a straight edge.
  // At a height of 100 the limit is 46, so the tip at 50 moves up to 46 too.
  for (Vector2& v : light) v.y = std::min(v.y, h / 2 - h * 0.04f);
  p.FillPolygon(light, Rgba{255, 240, 170, 200});
  return p;
}

}  // namespace rb::sdl::IntroArt
