/*
 * Paints the generated pictures, each into a new Pixmap that is returned by value. Every picture
 * is built in layers from back to front, so the order of the drawing calls decides what covers
 * what. Small helpers paint shared parts such as tiles, arrows and stars, and the public functions
 * combine them. Most measures are fractions of the picture's side, but some insets and line widths
 * are fixed pixels and do not grow with it. The only static data are constant colour tables, so
 * the same arguments give the same picture.
 */
#include "sdl/ArtGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rb::sdl::ArtGenerator {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kWhite{255, 255, 255, 255};
const Rgba kInk{24, 28, 52, 255};  // the dark of emitters and marked tiles

// Shadow, body with a top-to-bottom gradient, a gloss band and a thin rim: the shared tile.
void Tile(Pixmap& p, Rgba color, Rgba rim, float inset = 6) {
  // Only the width is read, so the pixmap has to be square.
  const float s = static_cast<float>(p.width());
  const float w = s - 2 * inset, r = s * 0.2f;
  // The shadow is the body's own shape moved 5 pixels down. It stays inside the 6 pixel inset,
  // with one pixel to spare at the bottom.
  p.FillRoundedRect(inset, inset + 5, w, w, r, {0, 0, 0, 70});
  p.FillRoundedRectGradient(inset, inset, w, w, r, Rgba::Mix(color, kWhite, 0.25f),
                            color.Scaled(0.82f));
  p.FillRoundedRect(inset + w * 0.1f, inset + 5, w * 0.8f, w * 0.22f, w * 0.11f,
                    {255, 255, 255, 60});
  // The rim comes last so that it covers the edges of the body and its gradient.
  p.StrokeRoundedRect(inset, inset, w, w, r, 3, rim);
}

// `dir` must have length 1, since it sets both the depth and the width. With size 10 the triangle
// is 10 deep and 16 wide at its base.
void Triangle(Pixmap& p, Vector2 tip, Vector2 dir, float size, Rgba c) {
  Vector2 n{-dir.y, dir.x};
  Vector2 base = tip - dir * size;
  p.FillPolygon({tip, base + n * (size * 0.8f), base - n * (size * 0.8f)}, c);
}

// Arrows pointing out of the tile's edges, leaving the middle free for the life number.
void EdgeArrows(Pixmap& p, bool horizontal, bool vertical) {
  // With tips at 0.11 of the side and a depth of 0.13, the arrows end at 0.24 and stay clear of
  // the middle.
  const float s = static_cast<float>(p.width()), m = s / 2, size = s * 0.13f;
  const Rgba c{255, 255, 255, 235};
  if (horizontal) {
    Triangle(p, {s * 0.11f, m}, {-1, 0}, size, c);
    Triangle(p, {s * 0.89f, m}, {1, 0}, size, c);
  }
  if (vertical) {
    Triangle(p, {m, s * 0.11f}, {0, -1}, size, c);
    Triangle(p, {m, s * 0.89f}, {0, 1}, size, c);
  }
}

void CornerBrackets(Pixmap& p) {
  const float s = static_cast<float>(p.width()), a = s * 0.14f, len = s * 0.2f, t = s * 0.06f;
  const Rgba c{255, 255, 255, 235};
  // The low bit of `corner` picks left or right and the high bit top or bottom, so 2 is the bottom
  // left.
  for (int corner = 0; corner < 4; ++corner) {
    // On the far sides the bar's own length or thickness is taken off, so that its outer edge
    // lands at `s - a`, mirroring the near side.
    float x = corner % 2 ? s - a - len : a, y = corner / 2 ? s - a - t : a;
    p.FillRoundedRect(x, y, len, t, t / 2, c);
    // The upright bar swaps length and thickness and shares its outer corner with the flat one,
    // which makes the L.
    float vx = corner % 2 ? s - a - t : a, vy = corner / 2 ? s - a - len : a;
    p.FillRoundedRect(vx, vy, t, len, t / 2, c);
  }
}

// Three bars on one axis, widest first: 0.2 of the side at alpha 80, 0.14 at alpha 150, then a
// solid white core of 0.08. Any other order would bury the core.
void Beam(Pixmap& p, bool horizontal, Rgba color) {
  const float s = static_cast<float>(p.width()), m = s / 2;
  for (int layer = 0; layer < 3; ++layer) {
    float t = s * (0.2f - layer * 0.06f);
    Rgba c = layer == 2 ? kWhite : color.WithAlpha(static_cast<uint8_t>(80 + layer * 70));
    if (horizontal)
      p.FillRoundedRect(s * 0.04f, m - t / 2, s * 0.92f, t, t / 2, c);
    else
      p.FillRoundedRect(m - t / 2, s * 0.04f, t, s * 0.92f, t / 2, c);
  }
}

void LaserEmitter(Pixmap& p, bool horizontal, bool vertical) {
  const float s = static_cast<float>(p.width()), m = s / 2;
  const Rgba cyan{64, 224, 255, 255};
  p.FillGlow(m, m, s * 0.5f, cyan.WithAlpha(110));
  if (horizontal) Beam(p, true, cyan);
  if (vertical) Beam(p, false, cyan);
  // The dark hub goes over the beams and hides where they meet or cross; the white glow then
  // lights its centre.
  p.FillCircle(m, m, s * 0.25f, kInk);
  p.StrokeCircle(m, m, s * 0.25f, s * 0.05f, cyan);
  p.FillGlow(m, m, s * 0.17f, kWhite);
}

// Returns two corners per point, alternating between the outer and inner radius. The first is an
// outer tip pointing straight up, because y grows downwards. Five points give ten corners, 36
// degrees apart.
std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner, int points = 5) {
  std::vector<Vector2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = -kPi / 2 + i * kPi / points;
    float r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// Bevelled tile with cut corners: light top facet, dark bottom facet, a flat face in the middle.
void FacetedTile(Pixmap& p, Rgba color) {
  const float s = static_cast<float>(p.width()), inset = 6, cut = s * 0.2f, bevel = s * 0.14f;
  const float a = inset, b = s - inset;
  // The square from `lo` to `hi` with its corners cut by `c`, listed clockwise from the top left
  // and moved down by `dy`.
  auto octagon = [&](float lo, float hi, float c, float dy) {
    return std::vector<Vector2>{{lo + c, lo + dy}, {hi - c, lo + dy}, {hi, lo + c + dy},
                                {hi, hi - c + dy}, {hi - c, hi + dy}, {lo + c, hi + dy},
                                {lo, hi - c + dy}, {lo, lo + c + dy}};
  };
  p.FillPolygon(octagon(a, b, cut, 5), {0, 0, 0, 70});
  // This shade stays visible on the four slanted corner facets, because the side facets painted
  // next cover only the straight edges.
  p.FillPolygon(octagon(a, b, cut, 0), color.Scaled(0.85f));
  const float ia = a + bevel, ib = b - bevel, ic = cut * 0.6f;
  // Top and left facets catch the light, bottom and right ones fall in shade.
  p.FillPolygon({{a + cut, a}, {b - cut, a}, {ib - ic, ia}, {ia + ic, ia}},
                Rgba::Mix(color, kWhite, 0.35f));
  p.FillPolygon({{a, a + cut}, {ia, ia + ic}, {ia, ib - ic}, {a, b - cut}},
                Rgba::Mix(color, kWhite, 0.15f));
  p.FillPolygon({{b - cut, b}, {a + cut, b}, {ia + ic, ib}, {ib - ic, ib}}, color.Scaled(0.62f));
  p.FillPolygon({{b, b - cut}, {ib, ib - ic}, {ib, ia + ic}, {b, a + cut}}, color.Scaled(0.72f));
  // The face goes on last, in the pure band colour, and closes the middle that the facets leave
  // open.
  p.FillPolygon(octagon(ia, ib, ic, 0), color);
}

// Lays `pattern` (true where it shows) over the opaque part of a drawn tile, in `tone`.
template <class F>
void OverTile(Pixmap& p, Rgba tone, float coverage, F&& pattern) {
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.At(x, y).a > 200 && pattern(x, y)) p.Blend(x, y, tone, coverage);
}

void StripedTile(Pixmap& p, Rgba color) {
  Tile(p, color, color.Scaled(0.6f));
  // A stripe is half a period wide, measured along x. For a tile 128 wide the period is 21, so the
  // tone switches every 10 pixels. The width must be at least 12 to keep the divisor above zero.
  const int period = p.width() / 6;
  // `x + y` is constant along a diagonal, which slants the stripes.
  OverTile(p, kWhite, 0.16f, [period](int x, int y) { return (x + y) / (period / 2) % 2 == 0; });
}

void StuddedTile(Pixmap& p, Rgba color) {
  Tile(p, color, color.Scaled(0.6f));
  const float s = static_cast<float>(p.width()), r = s * 0.1f;
  // Studs sit near the four corners, a quarter of the way in, so the centre stays free for the
  // life number.
  for (float cx : {s * 0.24f, s * 0.76f})
    for (float cy : {s * 0.24f, s * 0.76f}) {
      // The dark disc lies 2 pixels lower and shows as a shadow under the stud, and the small
      // highlight at the upper left keeps the light coming from above.
      p.FillCircle(cx, cy + 2, r, color.Scaled(0.55f));
      p.FillCircle(cx, cy, r, Rgba::Mix(color, kWhite, 0.3f));
      p.FillCircle(cx - r * 0.3f, cy - r * 0.3f, r * 0.35f, {255, 255, 255, 150});
    }
}

void FramedTile(Pixmap& p, Rgba color) {
  // The body is a little darker than the band colour so that the light inner frame stands out.
  Tile(p, color.Scaled(0.9f), color.Scaled(0.55f));
  const float s = static_cast<float>(p.width()), in = s * 0.17f;
  p.StrokeRoundedRect(in, in, s - 2 * in, s - 2 * in, s * 0.1f, s * 0.035f,
                      Rgba::Mix(color, kWhite, 0.55f));
  // Small gems in the frame's tone on the middle of each side (breakers keep white corners).
  const float g = s * 0.055f, m = s / 2;
  const Rgba gem = Rgba::Mix(color, kWhite, 0.7f);
  for (Vector2 c : {Vector2{m, in}, Vector2{m, s - in}, Vector2{in, m}, Vector2{s - in, m}})
    p.FillPolygon({{c.x, c.y - g}, {c.x + g, c.y}, {c.x, c.y + g}, {c.x - g, c.y}}, gem);
}

// Marked bricks: a dark tile with a neon rim and the booster's emblem behind the number.
void MarkedTile(Pixmap& p, Rgba neon) {
  // Uses the same inset and corner radius as Tile, so marked bricks have the outline of ordinary
  // ones; change both together.
  const float s = static_cast<float>(p.width()), inset = 6, w = s - 2 * inset, r = s * 0.2f;
  p.FillRoundedRect(inset, inset + 5, w, w, r, {0, 0, 0, 80});
  p.FillRoundedRectGradient(inset, inset, w, w, r, Rgba::Mix(kInk, neon, 0.25f), kInk);
  p.StrokeRoundedRect(inset, inset, w, w, r, 7, neon);
  p.StrokeRoundedRect(inset + 9, inset + 9, w - 18, w - 18, r * 0.7f, 2, neon.WithAlpha(120));
}

void Bolt(Pixmap& p, Rgba c) {
  // The points are written on a 128 pixel grid and scaled to the tile, so a 64 pixel tile halves
  // them. Rocket works the same way.
  const float s = static_cast<float>(p.width()) / 128.f;
  std::vector<Vector2> pts = {{74, 14}, {34, 70}, {60, 70}, {50, 114},
                              {94, 52}, {67, 52}, {80, 14}};
  for (auto& v : pts) v = v * s;
  p.FillPolygon(pts, c);
}

void Rocket(Pixmap& p, Rgba body, Rgba fin) {
  const float s = static_cast<float>(p.width()) / 128.f;
  // Takes the points by value, so it can scale its own copy and return it.
  auto scaled = [s](std::vector<Vector2> v) {
    for (auto& q : v) q = q * s;
    return v;
  };
  p.FillPolygon(scaled({{64, 14}, {80, 40}, {80, 88}, {48, 88}, {48, 40}}), body);
  // The fins touch the body along x 48 and 80 without lying over it. Brick passes translucent
  // colours, and an overlap would show as a darker or denser patch.
  p.FillPolygon(scaled({{48, 62}, {30, 96}, {48, 90}}), fin);
  p.FillPolygon(scaled({{80, 62}, {98, 96}, {80, 90}}), fin);
  p.FillPolygon(scaled({{54, 92}, {64, 116}, {74, 92}}), {255, 200, 80, 220});
}

}  // namespace

Rgba BandColor(int band) {
  // Deep enough everywhere for the white life numbers to read.
  static const std::array<Rgba, kBands> colors = {
      Rgba{38, 190, 170, 255},  // teal
      Rgba{60, 180, 95, 255},   // green
      Rgba{140, 190, 40, 255},  // lime
      Rgba{240, 170, 20, 255},  // amber
      Rgba{250, 120, 50, 255},  // orange
      Rgba{235, 70, 90, 255},   // red
      Rgba{210, 60, 160, 255},  // magenta
      Rgba{120, 90, 240, 255},  // violet
  };
  // Out of range bands are clamped, not wrapped: -1 gives teal, and anything past the end gives
  // the last colour.
  return colors[std::clamp(band, 0, kBands - 1)];
}

// The looks from Plain to AreaBreaker take the band's colour. The lasers, the extra ball and the
// marked bricks have fixed colours and look the same in every band. There is no default case, so a
// new look without a case of its own comes back unpainted.
Pixmap Brick(BrickLook look, int band) {
  Pixmap p(kTileSize, kTileSize);
  const float s = kTileSize, m = s / 2;
  const Rgba color = BandColor(band);
  const Rgba rim = color.Scaled(0.6f);
  switch (look) {
    case BrickLook::Plain:
      Tile(p, color, rim);
      break;
    case BrickLook::Faceted:
      FacetedTile(p, color);
      break;
    case BrickLook::Striped:
      StripedTile(p, color);
      break;
    case BrickLook::Studded:
      StuddedTile(p, color);
      break;
    case BrickLook::Framed:
      FramedTile(p, color);
      break;
    case BrickLook::RowBreaker:
      // Breakers keep the band colour but swap the shaded rim for a white one, which sets them
      // apart from ordinary bricks.
      Tile(p, color, kWhite);
      EdgeArrows(p, true, false);
      break;
    case BrickLook::ColumnBreaker:
      Tile(p, color, kWhite);
      EdgeArrows(p, false, true);
      break;
    case BrickLook::CrossBreaker:
      Tile(p, color, kWhite);
      EdgeArrows(p, true, true);
      break;
    case BrickLook::AreaBreaker:
      Tile(p, color, kWhite);
      CornerBrackets(p);
      break;
    case BrickLook::RowLaser:
      LaserEmitter(p, true, false);
      break;
    case BrickLook::ColumnLaser:
      LaserEmitter(p, false, true);
      break;
    case BrickLook::CrossLaser:
      LaserEmitter(p, true, true);
      break;
    case BrickLook::ExtraBall: {
      const Rgba green{74, 222, 128, 255};
      p.FillGlow(m, m, s * 0.42f, green.WithAlpha(90));
      p.StrokeCircle(m, m, s * 0.27f, s * 0.07f, green);
      // The plus reaches 0.15 of the side from the centre and so stays inside the ring, whose
      // radius is 0.27.
      const float arm = s * 0.15f, t = s * 0.07f;
      p.FillRoundedRect(m - arm, m - t / 2, 2 * arm, t, t / 2, kWhite);
      p.FillRoundedRect(m - t / 2, m - arm, t, 2 * arm, t / 2, kWhite);
      break;
    }
    case BrickLook::Thunder:
      MarkedTile(p, {255, 200, 40, 255});
      // The emblem is drawn at alpha 110 so that it stays behind the life number; the rocket and
      // the star below use the same alpha.
      Bolt(p, {255, 200, 40, 110});
      break;
    case BrickLook::Missile:
      MarkedTile(p, {255, 90, 70, 255});
      Rocket(p, {255, 90, 70, 110}, {255, 160, 120, 110});
      break;
    case BrickLook::LaserMark:
      MarkedTile(p, {190, 120, 255, 255});
      // With four points StarPoints returns eight corners, and the small inner radius makes a
      // narrow sparkle.
      p.FillPolygon(StarPoints(m, m, s * 0.36f, s * 0.12f, 4), {190, 120, 255, 110});
      break;
  }
  return p;
}

// One number encodes colour and decoration: the remainder by 8 picks the colour, and the quotient
// picks one of four decorations. Index 19 has colour 3 and decoration 2, the ring, with colour 6
// as its accent. There are 32 different balls, and index 32 looks like 0 again.
Pixmap Ball(int index) {
  static const std::array<Rgba, 8> colors = {Rgba{245, 245, 250, 255}, Rgba{255, 196, 40, 255},
                                             Rgba{80, 200, 255, 255},  Rgba{255, 96, 128, 255},
                                             Rgba{110, 230, 140, 255}, Rgba{190, 130, 255, 255},
                                             Rgba{255, 150, 60, 255},  Rgba{60, 230, 220, 255}};
  const int size = 64;
  const float c = size / 2.f, r = size / 2.f - 2;
  // A negative index would give a negative remainder and read outside the table.
  const int i = std::max(index, 0);
  const Rgba base = colors[i % 8];
  // Three places further round a table of eight is never the same entry, so the decoration always
  // differs from the ball.
  const Rgba accent = colors[(i + 3) % 8];
  Pixmap p(size, size);
  p.FillSphere(c, c, r, base);
  switch ((i / 8) % 4) {
    case 0:  // plain
      break;
    case 1:  // a band round the middle
      p.FillRoundedRect(c - r * 0.95f, c - r * 0.22f, r * 1.9f, r * 0.44f, r * 0.2f,
                        accent.WithAlpha(210));
      break;
    case 2:  // a ring
      p.StrokeCircle(c, c, r * 0.55f, r * 0.2f, accent.WithAlpha(220));
      break;
    case 3:  // a star
      p.FillPolygon(StarPoints(c, c, r * 0.7f, r * 0.3f), accent.WithAlpha(230));
      break;
  }
  // The shine is added after the decoration so that it lies over both.
  p.FillGlow(c - r * 0.35f, c - r * 0.4f, r * 0.45f, {255, 255, 255, 200});
  return p;
}

Pixmap Gun() {
  // Near-white, so the field's tint gives the launcher its colour.
  const int size = 128;
  const float m = size / 2.f;
  Pixmap p(size, size);
  p.FillGlow(m, m + 6, 58, {255, 255, 255, 60});
  // The barrel points straight up and runs from y 10 to 68. Its lower end disappears under the
  // sphere, which starts at y 42 and so must be painted later.
  p.FillRoundedRectGradient(m - 12, 10, 24, 58, 11, kWhite, {200, 200, 205, 255});
  // The arrow's tip touches the top edge, and its base at y 17 overlaps the barrel, which leaves
  // no gap.
  Triangle(p, {m, 0}, {0, -1}, 17, kWhite);
  p.FillSphere(m, m + 8, 30, {235, 235, 240, 255});
  p.StrokeCircle(m, m + 8, 30, 4, kWhite);
  p.FillCircle(m, m + 8, 11, {90, 90, 110, 255});
  p.FillCircle(m, m + 8, 6, kWhite);
  return p;
}

Pixmap SoftDisc(int size) {
  Pixmap p(size, size);
  // The radius stops 1.5 pixels short of the border so that the round edge is not cut off.
  p.FillCircle(size / 2.f, size / 2.f, size / 2.f - 1.5f, kWhite);
  return p;
}

Pixmap Glow(int size) {
  Pixmap p(size, size);
  p.FillGlow(size / 2.f, size / 2.f, size / 2.f, kWhite);
  return p;
}

Pixmap Shard(int size) {
  Pixmap p(size, size);
  const float s = static_cast<float>(size);
  // The body is light grey and the strip near its top white, so a tint still shows some shading.
  p.FillRoundedRect(s * 0.12f, s * 0.12f, s * 0.76f, s * 0.76f, s * 0.16f, {210, 212, 224, 255});
  p.FillRoundedRect(s * 0.2f, s * 0.18f, s * 0.6f, s * 0.18f, s * 0.09f, kWhite);
  return p;
}

Pixmap Ring(int size) {
  Pixmap p(size, size);
  const float m = size / 2.f;
  p.FillGlow(m, m, m, {255, 255, 255, 60});
  // At 0.8 of the half side the ring keeps clear of the border, while the faint glow behind it
  // reaches all the way out.
  p.StrokeCircle(m, m, m * 0.8f, m * 0.12f, kWhite);
  return p;
}

Pixmap Flare(int size) {
  Pixmap p(size, size);
  const float m = size / 2.f;
  // The glow covers 0.7 of the half side; the rays go on to the edges and narrow to a point there.
  p.FillGlow(m, m, m * 0.7f, kWhite);
  // Two thin crossing rays.
  p.FillPolygon({{m, 0}, {m + m * 0.12f, m}, {m, 2 * m}, {m - m * 0.12f, m}}, {255, 255, 255, 220});
  p.FillPolygon({{0, m}, {m, m - m * 0.12f}, {2 * m, m}, {m, m + m * 0.12f}}, {255, 255, 255, 220});
  return p;
}

Pixmap WhiteTile(int size) {
  Pixmap p(size, size);
  // The shape of a brick tile (see Tile), without its shadow.
  const float inset = 6, w = size - 2 * inset;
  // The inset is a fixed 6 pixels, as in Tile, so the outline matches a brick's only when both
  // pictures have the same size.
  p.FillRoundedRect(inset, inset, w, w, size * 0.2f, kWhite);
  return p;
}

Pixmap WarningGlow(int width, int height) {
  Pixmap p(width, height);
  for (int y = 0; y < height; ++y) {
    // Dividing by `height - 1` makes the last row exactly 1, and requires a height of at least 2.
    const float t = static_cast<float>(y) / static_cast<float>(height - 1);  // 0 top, 1 bottom
    // Squaring keeps the upper part faint: halfway down the alpha is 63, and at the bottom it is
    // 255.
    const auto a = static_cast<uint8_t>(255 * t * t);
    for (int x = 0; x < width; ++x) p.Blend(x, y, {255, 255, 255, a}, 1);
  }
  return p;
}

// The panel fills the picture to its edges, so a slice corner as large as `radius` holds the whole
// curve.
Pixmap RoundedPanel(int size, float radius) {
  Pixmap p(size, size);
  // A faint top-to-bottom shade gives tinted panels some depth.
  p.FillRoundedRectGradient(0, 0, static_cast<float>(size), static_cast<float>(size), radius,
                            kWhite, {225, 228, 238, 255});
  return p;
}

Pixmap Star(int size) {
  Pixmap p(size, size);
  const float m = size / 2.f;
  // The centre is moved down by 6 percent of the half side because the two lower tips reach less
  // far than the top one. The margins become about 0.11 above and 0.17 below.
  p.FillPolygon(StarPoints(m, m * 1.06f, m * 0.95f, m * 0.42f), kWhite);
  return p;
}

Pixmap Coin(int size) {
  Pixmap p(size, size);
  const float m = size / 2.f;
  // The dark disc is one pixel larger and 2 pixels lower than the face, so it shows as a lip of 3
  // pixels at the bottom and not at all at the top.
  p.FillCircle(m, m + 2, m - 3, {150, 90, 10, 255});
  p.FillSphere(m, m, m - 4, {250, 196, 50, 255});
  p.StrokeCircle(m, m, m * 0.62f, size * 0.05f, {255, 236, 150, 230});
  return p;
}

Pixmap Gem(int size) {
  Pixmap p(size, size);
  const float s = static_cast<float>(size);
  const Rgba light{140, 220, 255, 255}, dark{40, 120, 230, 255};
  // The full outline is filled in the dark tone first. The light crown then covers it down to 0.4
  // of the height, and a middle facet breaks up the dark part that remains.
  p.FillPolygon({{s * 0.25f, s * 0.18f},
                 {s * 0.75f, s * 0.18f},
                 {s * 0.95f, s * 0.4f},
                 {s * 0.5f, s * 0.92f},
                 {s * 0.05f, s * 0.4f}},
                dark);
  p.FillPolygon({{s * 0.25f, s * 0.18f},
                 {s * 0.75f, s * 0.18f},
                 {s * 0.95f, s * 0.4f},
                 {s * 0.05f, s * 0.4f}},
                light);
  p.FillPolygon({{s * 0.35f, s * 0.4f}, {s * 0.65f, s * 0.4f}, {s * 0.5f, s * 0.85f}},
                {90, 170, 250, 255});
  return p;
}

Pixmap Hand(int size) {
  Pixmap p(size, size);
  const float m = size / 2.f;
  // The picture is a tap mark, a solid dot with a soft glow inside a thin ring, and not a drawn
  // hand.
  p.StrokeCircle(m, m, m * 0.8f, size * 0.05f, {255, 255, 255, 150});
  p.FillGlow(m, m, m * 0.7f, {255, 255, 255, 120});
  p.FillCircle(m, m, m * 0.32f, kWhite);
  return p;
}

Pixmap Background(int width, int height, Rgba top, Rgba bottom) {
  Pixmap p(width, height);
  // A corner radius of 0 makes the gradient fill the whole rectangle.
  p.FillRoundedRectGradient(0, 0, static_cast<float>(width), static_cast<float>(height), 0, top,
                            bottom);
  // Soft out-of-focus lights; a fixed sequence so every run shows the same picture.
  uint32_t seed = 0x2545F491u;
  // A linear congruential generator that relies on unsigned wraparound. The top 24 bits divided by
  // 2^24 give a value from 0 up to but not including 1, and 24 bits fit a float exactly.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / static_cast<float>(1 << 24);
  };
  for (int i = 0; i < 18; ++i) {
    // Each light takes four values in a fixed order: x, y, radius, colour. Adding or moving a draw
    // changes all the lights after it. The radius is 4 to 16 percent of the width, so 16 to 64
    // pixels at a width of 400.
    float x = next() * width, y = next() * height, r = (0.04f + next() * 0.12f) * width;
    Rgba c = next() < 0.5f ? Rgba{120, 110, 255, 26} : Rgba{80, 200, 255, 20};
    p.FillGlow(x, y, r, c);
  }
  return p;
}

}  // namespace rb::sdl::ArtGenerator

namespace rb::sdl::ArtGenerator {
namespace {

constexpr float kTau = 6.2831853f;

// `turn` is the angle of the first corner in radians; a quarter turn back, `-kTau / 4`, puts it at
// the top.
std::vector<Vector2> RegularPolygon(float cx, float cy, float r, int sides, float turn) {
  std::vector<Vector2> pts;
  for (int i = 0; i < sides; ++i) {
    const float a = turn + kTau * static_cast<float>(i) / static_cast<float>(sides);
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A bar of `thickness` from `a` to `b`.
void Bar(Pixmap& p, Vector2 a, Vector2 b, float thickness, Rgba c) {
  Vector2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Two equal ends have no direction, so nothing is drawn and the division below is avoided.
  if (len <= 0) return;
  // The normal is half the thickness long, and adding it on both sides gives the full thickness.
  // The ends are cut square at `a` and `b`.
  const Vector2 n{-d.y / len * thickness / 2, d.x / len * thickness / 2};
  p.FillPolygon({a + n, b + n, b - n, a - n}, c);
}

}  // namespace

Rgba SortColour(int colour) {
  static const std::array<Rgba, kSortColours> colours = {
      Rgba{229, 57, 53, 255},    // red
      Rgba{251, 140, 0, 255},    // orange
      Rgba{253, 216, 53, 255},   // yellow
      Rgba{67, 160, 71, 255},    // green
      Rgba{0, 188, 212, 255},    // cyan
      Rgba{30, 99, 230, 255},    // blue
      Rgba{142, 36, 170, 255},   // purple
      Rgba{240, 98, 146, 255},   // pink
      Rgba{141, 110, 99, 255},   // brown
      Rgba{192, 202, 51, 255},   // lime
      Rgba{236, 239, 241, 255},  // white
      Rgba{0, 105, 92, 255},     // deep teal
  };
  // Unlike the brick bands, colours past the end wrap round: 13 is orange again, like 1. Negative
  // ids count as 0.
  return colours[static_cast<size_t>(std::max(colour, 0) % kSortColours)];
}

Pixmap SortPiece(int colour, int size) {
  Pixmap p(size, size);
  // The 3 pixel margin is what the shadow needs: moved down by 3, it ends exactly at the bottom
  // border.
  const float c = size / 2.f, r = size / 2.f - 3;
  const Rgba base = SortColour(colour);
  p.FillCircle(c, c + 3, r, {0, 0, 0, 70});
  p.FillSphere(c, c, r, base);
  // The outline in a darker shade of the same colour keeps pale pieces visible on a light ground.
  p.StrokeCircle(c, c, r, 2.5f, base.Scaled(0.62f));
  p.FillGlow(c - r * 0.38f, c - r * 0.42f, r * 0.42f, {255, 255, 255, 170});
  return p;
}

Pixmap SortSymbol(int colour, int size) {
  Pixmap p(size, size);
  const Rgba base = SortColour(colour);
  // Perceived brightness, weighted towards green. Yellow comes to about 208 and gets dark ink,
  // blue to about 93 and gets white.
  const float light = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
  const Rgba ink = light > 170 ? Rgba{30, 34, 60, 235} : Rgba{255, 255, 255, 240};
  const float s = static_cast<float>(size), m = s / 2, r = s * 0.36f, t = s * 0.15f;
  // Wraps the id the same way as SortColour, so a colour and its symbol stay paired. A new colour
  // needs a case here, or its symbol is left blank.
  switch (std::max(colour, 0) % kSortColours) {
    case 0:  // three dots
      for (int i = 0; i < 3; ++i) {
        // The dots are a third of a turn apart, beginning at the top.
        const float a = -kTau / 4 + kTau * static_cast<float>(i) / 3;
        p.FillCircle(m + r * 0.6f * std::cos(a), m + r * 0.6f * std::sin(a) + r * 0.1f, r * 0.34f,
                     ink);
      }
      break;
    case 1:  // triangle
      // A triangle reaches further up than down from its centre, so the centre is lowered: it now
      // spans 0.9 r above the middle and about 0.68 r below.
      p.FillPolygon(RegularPolygon(m, m + r * 0.15f, r * 1.05f, 3, -kTau / 4), ink);
      break;
    case 2:  // star
      p.FillPolygon(StarPoints(m, m + r * 0.08f, r * 1.05f, r * 0.45f), ink);
      break;
    case 3:  // square
      p.FillRoundedRect(m - r * 0.75f, m - r * 0.75f, r * 1.5f, r * 1.5f, r * 0.12f, ink);
      break;
    case 4:  // diamond
      p.FillPolygon(RegularPolygon(m, m, r, 4, -kTau / 4), ink);
      break;
    case 5:  // plus
      p.FillRect(m - r, m - t / 2, 2 * r, t, ink);
      p.FillRect(m - t / 2, m - r, t, 2 * r, ink);
      break;
    case 6:  // cross
      // The two diagonals run between opposite corners of a square that reaches 0.75 r from the
      // middle.
      Bar(p, {m - r * 0.75f, m - r * 0.75f}, {m + r * 0.75f, m + r * 0.75f}, t, ink);
      Bar(p, {m - r * 0.75f, m + r * 0.75f}, {m + r * 0.75f, m - r * 0.75f}, t, ink);
      break;
    case 7:  // heart
      // Two circles form the lobes, and the triangle beneath them, almost as wide as both
      // together, forms the point.
      p.FillCircle(m - r * 0.42f, m - r * 0.25f, r * 0.48f, ink);
      p.FillCircle(m + r * 0.42f, m - r * 0.25f, r * 0.48f, ink);
      p.FillPolygon(
          {{m - r * 0.88f, m - r * 0.1f}, {m + r * 0.88f, m - r * 0.1f}, {m, m + r * 0.95f}}, ink);
      break;
    case 8:  // hexagon
      p.FillPolygon(RegularPolygon(m, m, r * 0.95f, 6, 0), ink);
      break;
    case 9:  // ring
      p.StrokeCircle(m, m, r * 0.72f, t, ink);
      break;
    case 10:  // arrow up
      p.FillPolygon({{m, m - r}, {m + r * 0.85f, m - r * 0.05f}, {m - r * 0.85f, m - r * 0.05f}},
                    ink);
      // The shaft begins slightly above the base of the head, so the two overlap and no gap shows.
      p.FillRect(m - t / 2, m - r * 0.1f, t, r * 1.1f, ink);
      break;
    case 11:  // hourglass
      // Two triangles meet tip to tip in the middle.
      p.FillPolygon({{m - r * 0.8f, m - r}, {m + r * 0.8f, m - r}, {m, m}}, ink);
      p.FillPolygon({{m - r * 0.8f, m + r}, {m + r * 0.8f, m + r}, {m, m}}, ink);
      break;
  }
  return p;
}

Pixmap SortTube(int width, int height) {
  Pixmap p(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Half the inner width as the radius makes the bottom a full half circle: a width of 100 gives
  // 46.
  const float inset = 4, radius = (w - 2 * inset) / 2;
  // The body runs past the top edge, so only the bottom is rounded.
  p.FillRoundedRect(inset, -radius, w - 2 * inset, h - inset + radius, radius, {200, 220, 255, 46});
  // The outline uses the body's rectangle, so its top edge also falls outside the picture and no
  // line crosses the mouth. The bottom still ends 4 pixels above the border, since the added
  // radius cancels the raised start.
  p.StrokeRoundedRect(inset, -radius, w - 2 * inset, h - inset + radius, radius, 4,
                      {220, 235, 255, 190});
  // A highlight down the left side and the lip at the top.
  p.FillRoundedRect(inset + 10, 22, 7, h - 70, 3.5f, {255, 255, 255, 60});
  // The lip spans the whole width, 4 pixels past the body on each side, and is painted last to
  // cover the open upper ends of the outline.
  p.FillRoundedRect(0, 0, w, 14, 7, {230, 240, 255, 220});
  return p;
}

}  // namespace rb::sdl::ArtGenerator
