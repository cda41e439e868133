/*
 * Draws the interface's pictures as polygons, circles and rounded rectangles on a fresh Pixmap,
 * with nothing kept between calls. A sprite name goes through IconOf or BadgeOf to a glyph, which
 * Icon or Badge then draws at the wanted size; Rounded and Missing need no name. Glyph coordinates
 * are fractions of the picture's side with y down, so one description serves every size. Icon
 * handles its own cases and passes the others to HomeGlyph, which Badge also uses for the mark on
 * its disc. Shapes with holes are built on separate pictures and joined by Cut and Composite.
 */
#include "sdl/UiArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rb::sdl::UiArt {
namespace {

// Glyphs are white so that their shape lives in the alpha and a tint can give them any colour.
const Rgba kWhite{255, 255, 255, 255};
constexpr float kPi = 3.14159265f;

// A band of a ring from angle a0 to a1 (radians, counter-clockwise from +x, y down).
std::vector<Vector2> Arc(float cx, float cy, float r0, float r1, float a0, float a1) {
  // One closed outline of 50 points: 25 along the outer radius from a0 to a1, then 25 back along
  // the inner one. The return must run in reverse, or the outline would cross itself. Sine is
  // subtracted because y grows downwards, so 0 to kPi gives the upper half of a ring.
  std::vector<Vector2> pts;
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + std::cos(a) * r1, cy - std::sin(a) * r1});
  }
  for (int i = steps; i >= 0; --i) {
    float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + std::cos(a) * r0, cy - std::sin(a) * r0});
  }
  return pts;
}

// A bar from p to q, `w` wide.
std::vector<Vector2> Bar(Vector2 p, Vector2 q, float w) {
  // The outline is the segment pushed half of `w` to both sides along its normal. From (0,0) to
  // (10,0) with w = 4 the normal is (0,2), which gives the corners (0,2), (10,2), (10,-2) and
  // (0,-2). The ends are square and stop exactly at p and q.
  Vector2 d{q.x - p.x, q.y - p.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Equal end points have no direction and would divide by zero below; the caller then gets an
  // empty outline.
  if (len <= 0) return {};
  Vector2 n{-d.y / len * w / 2, d.x / len * w / 2};
  return {{p.x + n.x, p.y + n.y},
          {q.x + n.x, q.y + n.y},
          {q.x - n.x, q.y - n.y},
          {p.x - n.x, p.y - n.y}};
}

// A round arrow: a ring band from a0 to a1 and a head at a1 pointing along the turn.
void RoundArrow(Pixmap& p, float s, float a0, float a1) {
  // The band is centred on radius r, so half of its width goes to either side; the head is placed
  // on the same radius.
  const float c = s / 2, r = s * 0.30f, w = s * 0.11f;
  p.FillPolygon(Arc(c, c, r - w / 2, r + w / 2, a0, a1), kWhite);
  // The order of the angles picks the turn: a1 above a0 runs counter-clockwise, below it
  // clockwise. The sign flips the tangent so that the head leads the band instead of pointing back
  // into it.
  const float dir = a1 > a0 ? 1.f : -1.f;
  const Vector2 tip{c + std::cos(a1) * r, c - std::sin(a1) * r};
  // Along the turn at a1, and outward from the centre.
  const Vector2 along{-std::sin(a1) * dir, -std::cos(a1) * dir};
  const Vector2 out{std::cos(a1), -std::sin(a1)};
  // The head reaches h ahead of the band's end and h to both sides of it, so its base is 0.34 of
  // the side against 0.11 for the band.
  const float h = s * 0.17f;
  p.FillPolygon({{tip.x + along.x * h, tip.y + along.y * h},
                 {tip.x + out.x * h, tip.y + out.y * h},
                 {tip.x - out.x * h, tip.y - out.y * h}},
                kWhite);
}

// Shared by the sound-on and sound-off icons. The shape ends at half the width; the right half is
// left free for the waves or the cross that the callers add.
void Speaker(Pixmap& p, float s) {
  p.FillPolygon({{s * 0.14f, s * 0.38f},
                 {s * 0.30f, s * 0.38f},
                 {s * 0.50f, s * 0.18f},
                 {s * 0.50f, s * 0.82f},
                 {s * 0.30f, s * 0.62f},
                 {s * 0.14f, s * 0.62f}},
                kWhite);
}

}  // namespace

namespace {

// `p` with the drawn parts of `mask` cut out of it.
Pixmap Cut(const Pixmap& p, const Pixmap& mask) {
  // The result is a new picture and neither input changes. Both are read at the same coordinates,
  // so the callers give them the same size.
  Pixmap out(p.width(), p.height());
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const Rgba c = p.At(x, y);
      // Coverage left after the cut: an opaque pixel under a half-covered mask pixel (alpha 128)
      // keeps about 0.5, which leaves the hole's edge as smooth as the mask's. The colour goes to
      // Blend at full alpha because `keep` already carries the pixel's own.
      const float keep = (c.a / 255.f) * (1 - mask.At(x, y).a / 255.f);
      if (keep > 0) out.Blend(x, y, c.WithAlpha(255), keep);
    }
  return out;
}

// Draws `src` over `dst` with its top-left corner at (ox, oy).
void Composite(Pixmap& dst, const Pixmap& src, int ox, int oy) {
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      const Rgba c = src.At(x, y);
      // Empty pixels are skipped. For the others the alpha is passed as the blend amount, so the
      // colour is made opaque first and its alpha is not counted twice.
      if (c.a) dst.Blend(ox + x, oy + y, c.WithAlpha(255), c.a / 255.f);
    }
}

// The glyphs of the home screen and of the badges, white on `p` (s x s).
void HomeGlyph(Pixmap& p, UiIcon icon, float s) {
  // `s` is a separate argument because Badge passes a side that is not a whole number, while the
  // picture's own side is. Icons without a case here leave `p` untouched.
  const float c = s / 2;
  switch (icon) {
    case UiIcon::Shop:  // a bag with a handle
      p.FillRoundedRect(s * 0.16f, s * 0.36f, s * 0.68f, s * 0.52f, s * 0.08f, kWhite);
      // The handle's ends lie at 0.38, just below the bag's top edge at 0.36, so the two shapes
      // overlap without a seam.
      p.FillPolygon(Arc(c, s * 0.38f, s * 0.12f, s * 0.2f, 0, kPi), kWhite);
      break;
    case UiIcon::Ball:  // a ring around a disc
      p.StrokeCircle(c, c, s * 0.38f, s * 0.08f, kWhite);
      p.FillCircle(c, c, s * 0.22f, kWhite);
      break;
    case UiIcon::Home:  // a house with a door
      // The door needs no cut: the outline itself goes up and around it, since the opening reaches
      // the bottom edge.
      p.FillPolygon({{c, s * 0.12f},
                     {s * 0.9f, s * 0.5f},
                     {s * 0.78f, s * 0.5f},
                     {s * 0.78f, s * 0.86f},
                     {s * 0.58f, s * 0.86f},
                     {s * 0.58f, s * 0.62f},
                     {s * 0.42f, s * 0.62f},
                     {s * 0.42f, s * 0.86f},
                     {s * 0.22f, s * 0.86f},
                     {s * 0.22f, s * 0.5f},
                     {s * 0.1f, s * 0.5f}},
                    kWhite);
      break;
    case UiIcon::Levels:  // a grid of four tiles
      for (float x : {0.14f, 0.54f})
        for (float y : {0.14f, 0.54f})
          p.FillRoundedRect(s * x, s * y, s * 0.32f, s * 0.32f, s * 0.07f, kWhite);
      break;
    case UiIcon::Modes: {  // a game pad: a cross on the left, two buttons on the right
      // White buttons on a white pad would not show, so the holes are drawn on a picture of their
      // own and taken out of the pad. The two crossing bars share the centre (0.33, 0.5) and make
      // the cross.
      Pixmap body(p.width(), p.height());
      body.FillRoundedRect(s * 0.06f, s * 0.26f, s * 0.88f, s * 0.5f, s * 0.24f, kWhite);
      Pixmap holes(p.width(), p.height());
      holes.FillRect(s * 0.22f, s * 0.46f, s * 0.22f, s * 0.08f, kWhite);
      holes.FillRect(s * 0.29f, s * 0.39f, s * 0.08f, s * 0.22f, kWhite);
      holes.FillCircle(s * 0.64f, s * 0.44f, s * 0.055f, kWhite);
      holes.FillCircle(s * 0.76f, s * 0.56f, s * 0.055f, kWhite);
      Composite(p, Cut(body, holes), 0, 0);
      break;
    }
    case UiIcon::Lock: {  // a padlock with a keyhole
      Pixmap body(p.width(), p.height());
      body.FillRoundedRect(s * 0.2f, s * 0.44f, s * 0.6f, s * 0.44f, s * 0.08f, kWhite);
      body.FillPolygon(Arc(c, s * 0.44f, s * 0.16f, s * 0.25f, 0, kPi), kWhite);
      // Two short legs under the ends of the shackle: 0.25 to 0.34 and 0.66 to 0.75 are exactly
      // where the arc's band meets y = 0.44. They fill the gaps that the body's rounded corners
      // would leave there.
      body.FillRect(s * 0.25f, s * 0.4f, s * 0.09f, s * 0.08f, kWhite);
      body.FillRect(s * 0.66f, s * 0.4f, s * 0.09f, s * 0.08f, kWhite);
      Pixmap hole(p.width(), p.height());
      hole.FillCircle(c, s * 0.6f, s * 0.06f, kWhite);
      hole.FillRect(c - s * 0.025f, s * 0.6f, s * 0.05f, s * 0.14f, kWhite);
      Composite(p, Cut(body, hole), 0, 0);
      break;
    }
    case UiIcon::Plus:
      p.FillRoundedRect(s * 0.42f, s * 0.16f, s * 0.16f, s * 0.68f, s * 0.06f, kWhite);
      p.FillRoundedRect(s * 0.16f, s * 0.42f, s * 0.68f, s * 0.16f, s * 0.06f, kWhite);
      break;
    case UiIcon::Video: {  // a screen with a play triangle cut out
      Pixmap body(p.width(), p.height());
      body.FillRoundedRect(s * 0.08f, s * 0.2f, s * 0.84f, s * 0.6f, s * 0.14f, kWhite);
      Pixmap play(p.width(), p.height());
      // Goes on a picture of its own, as the triangle has to be a hole in the screen rather than
      // white on white.
      play.FillPolygon({{s * 0.42f, s * 0.34f}, {s * 0.64f, c}, {s * 0.42f, s * 0.66f}}, kWhite);
      Composite(p, Cut(body, play), 0, 0);
      break;
    }
    case UiIcon::Play:
      p.FillPolygon({{s * 0.3f, s * 0.18f}, {s * 0.84f, c}, {s * 0.3f, s * 0.82f}}, kWhite);
      break;
    case UiIcon::Bomb:
      p.FillCircle(s * 0.46f, s * 0.58f, s * 0.3f, kWhite);
      p.FillPolygon(Bar({s * 0.62f, s * 0.36f}, {s * 0.76f, s * 0.2f}, s * 0.1f), kWhite);
      p.FillCircle(s * 0.8f, s * 0.16f, s * 0.06f, kWhite);
      break;
    case UiIcon::MoreBalls:
      p.FillCircle(s * 0.32f, s * 0.66f, s * 0.16f, kWhite);
      p.FillCircle(s * 0.66f, s * 0.66f, s * 0.16f, kWhite);
      p.FillRoundedRect(s * 0.44f, s * 0.1f, s * 0.12f, s * 0.4f, s * 0.04f, kWhite);
      p.FillRoundedRect(s * 0.3f, s * 0.24f, s * 0.4f, s * 0.12f, s * 0.04f, kWhite);
      break;
    case UiIcon::RemoveBottom:
      p.FillPolygon({{s * 0.3f, s * 0.12f},
                     {s * 0.7f, s * 0.12f},
                     {s * 0.7f, s * 0.36f},
                     {s * 0.84f, s * 0.36f},
                     {c, s * 0.62f},
                     {s * 0.16f, s * 0.36f},
                     {s * 0.3f, s * 0.36f}},
                    kWhite);
      p.FillRoundedRect(s * 0.1f, s * 0.7f, s * 0.8f, s * 0.16f, s * 0.05f, kWhite);
      break;
    case UiIcon::Shield:
      p.FillPolygon({{c, s * 0.1f},
                     {s * 0.84f, s * 0.24f},
                     {s * 0.78f, s * 0.6f},
                     {c, s * 0.9f},
                     {s * 0.22f, s * 0.6f},
                     {s * 0.16f, s * 0.24f}},
                    kWhite);
      break;
    case UiIcon::Undo:
      p.FillPolygon(Arc(s * 0.54f, s * 0.56f, s * 0.2f, s * 0.32f, -kPi * 0.75f, kPi * 0.9f),
                    kWhite);
      p.FillPolygon({{s * 0.08f, s * 0.44f}, {s * 0.4f, s * 0.44f}, {s * 0.24f, s * 0.2f}}, kWhite);
      break;
    case UiIcon::Aim:
      p.StrokeCircle(c, c, s * 0.3f, s * 0.08f, kWhite);
      p.FillCircle(c, c, s * 0.08f, kWhite);
      // Angles in units of kPi, a quarter turn apart. The bars run from 0.2 to 0.46 of the side
      // and so cross the ring at 0.3.
      for (float a : {0.f, 0.5f, 1.f, 1.5f}) {
        const float x = std::cos(a * kPi), y = std::sin(a * kPi);
        p.FillPolygon(Bar({c + x * s * 0.2f, c + y * s * 0.2f},
                          {c + x * s * 0.46f, c + y * s * 0.46f}, s * 0.07f),
                      kWhite);
      }
      break;
    case UiIcon::Classic:  // a ball over a row of bricks
      p.FillCircle(c, s * 0.3f, s * 0.14f, kWhite);
      // Bricks 0.24 wide at steps of 0.28 leave gaps of 0.04: 0.10 to 0.34, 0.38 to 0.62 and 0.66
      // to 0.90, centred in the picture.
      for (int i = 0; i < 3; ++i)
        p.FillRoundedRect(s * (0.1f + i * 0.28f), s * 0.58f, s * 0.24f, s * 0.24f, s * 0.05f,
                          kWhite);
      break;
    case UiIcon::Sort:  // two tubes with balls
      // Left edges of the tubes; with a width of 0.24 the balls sit in the middle at x + 0.12.
      for (float x : {0.2f, 0.56f}) {
        p.StrokeRoundedRect(s * x, s * 0.12f, s * 0.24f, s * 0.76f, s * 0.1f, s * 0.05f, kWhite);
        p.FillCircle(s * (x + 0.12f), s * 0.74f, s * 0.08f, kWhite);
        p.FillCircle(s * (x + 0.12f), s * 0.54f, s * 0.08f, kWhite);
      }
      break;
    default:
      break;
  }
}

// Ties a sprite name to its glyph and to `colour`, an index into kBadgeColours.
struct BadgeName {
  const char* name;
  UiIcon glyph;
  int colour;
};

// Searched from the top by BadgeOf. The colour numbers refer to positions in the table below, so
// reordering that one changes the badges.
constexpr BadgeName kBadges[] = {
    {"powerup_bomb", UiIcon::Bomb, 0},
    {"powerup_more_ball", UiIcon::MoreBalls, 1},
    {"powerup_remove_bottom", UiIcon::RemoveBottom, 2},
    {"powerup_shield", UiIcon::Shield, 3},
    {"powerup_undo", UiIcon::Undo, 4},
    {"item_golden_aim", UiIcon::Aim, 5},
    {"mode_classic", UiIcon::Classic, 6},
    {"mode_sort", UiIcon::Sort, 7},
    {"logo", UiIcon::Logo, 8},
};

// Nine entries for the indices 0 to 8 used above; Badge takes the count from the array's size, so
// a colour can be appended without touching it.
constexpr uint32_t kBadgeColours[] = {0xF0575AFF, 0x38C26AFF, 0xFF9A3CFF, 0x3E9BF0FF, 0x9B6BF2FF,
                                      0xFFC83DFF, 0x4C7CF0FF, 0x21B8A8FF, 0x6A55E0FF};

}  // namespace

// Names must match exactly, including case. Badge names are not known here and give None; they go
// through BadgeOf. Undo can be reached both ways, as "icon_undo" here and as "powerup_undo" there.
UiIcon IconOf(const std::string& name) {
  if (name == "icon_close") return UiIcon::Close;
  if (name == "icon_gear") return UiIcon::Gear;
  if (name == "icon_sound_on") return UiIcon::SoundOn;
  if (name == "icon_sound_off") return UiIcon::SoundOff;
  if (name == "icon_vibrate") return UiIcon::Vibrate;
  if (name == "icon_language") return UiIcon::Language;
  if (name == "icon_rate") return UiIcon::Rate;
  if (name == "icon_check") return UiIcon::Check;
  if (name == "icon_crown") return UiIcon::Crown;
  if (name == "icon_shop") return UiIcon::Shop;
  if (name == "icon_ball") return UiIcon::Ball;
  if (name == "icon_home") return UiIcon::Home;
  if (name == "icon_levels") return UiIcon::Levels;
  if (name == "icon_modes") return UiIcon::Modes;
  if (name == "icon_lock") return UiIcon::Lock;
  if (name == "icon_plus") return UiIcon::Plus;
  if (name == "icon_video") return UiIcon::Video;
  if (name == "icon_play") return UiIcon::Play;
  if (name == "icon_gift") return UiIcon::Gift;
  if (name == "icon_mission") return UiIcon::Mission;
  if (name == "icon_pause") return UiIcon::Pause;
  if (name == "icon_replay") return UiIcon::Replay;
  if (name == "icon_next") return UiIcon::Next;
  if (name == "icon_undo") return UiIcon::Undo;
  if (name == "icon_symbols") return UiIcon::Symbols;
  return UiIcon::None;
}

// None gives an empty picture. A glyph with a case neither here nor in HomeGlyph, such as Logo,
// also comes out empty, without an error; because of the default branches a new UiIcon value needs
// its case added by hand.
Pixmap Icon(UiIcon icon, int size) {
  Pixmap p(size, size);
  const float s = static_cast<float>(size), c = s / 2;
  switch (icon) {
    case UiIcon::None:
      break;
    case UiIcon::Close:
      p.FillPolygon(Bar({s * 0.22f, s * 0.22f}, {s * 0.78f, s * 0.78f}, s * 0.16f), kWhite);
      p.FillPolygon(Bar({s * 0.78f, s * 0.22f}, {s * 0.22f, s * 0.78f}, s * 0.16f), kWhite);
      break;
    case UiIcon::Gear: {
      std::vector<Vector2> gear;
      const int teeth = 8;
      for (int i = 0; i < teeth * 4; ++i) {
        float a = 2 * kPi * i / (teeth * 4);
        // Four points to a tooth: two on the outer radius, then two on the inner one, which gives
        // flat tips and flat valleys. Eight teeth make 32 points, 11.25 degrees apart.
        float r = (i % 4 == 0 || i % 4 == 1) ? s * 0.46f : s * 0.35f;
        gear.push_back({c + std::cos(a) * r, c + std::sin(a) * r});
      }
      // The hole: a reversed circle inside the outline, filled even-odd.
      for (int i = 32; i >= 0; --i) {
        float a = 2 * kPi * i / 32;
        gear.push_back({c + std::cos(a) * s * 0.15f, c + std::sin(a) * s * 0.15f});
      }
      gear.push_back(gear.front());
      p.FillPolygon(gear, kWhite);
      break;
    }
    case UiIcon::SoundOn:
      Speaker(p, s);
      // Both waves are centred on the speaker's mouth and span 0.9 radians, about 52 degrees,
      // above and below the horizontal.
      p.FillPolygon(Arc(s * 0.50f, c, s * 0.14f, s * 0.21f, -0.9f, 0.9f), kWhite);
      p.FillPolygon(Arc(s * 0.50f, c, s * 0.28f, s * 0.35f, -0.9f, 0.9f), kWhite);
      break;
    case UiIcon::SoundOff:
      Speaker(p, s);
      p.FillPolygon(Bar({s * 0.60f, s * 0.36f}, {s * 0.86f, s * 0.64f}, s * 0.09f), kWhite);
      p.FillPolygon(Bar({s * 0.86f, s * 0.36f}, {s * 0.60f, s * 0.64f}, s * 0.09f), kWhite);
      break;
    case UiIcon::Vibrate:
      p.StrokeRoundedRect(s * 0.32f, s * 0.14f, s * 0.36f, s * 0.72f, s * 0.07f, s * 0.07f, kWhite);
      p.FillRect(s * 0.45f, s * 0.72f, s * 0.10f, s * 0.05f, kWhite);
      // The offset of 0.03 is half the bar's width, so these are left edges: the bars are centred
      // on 0.17 and 0.83, equally far from the middle.
      for (float x : {0.14f, 0.80f}) {
        p.FillPolygon(Bar({s * (x + 0.03f), s * 0.32f}, {s * (x + 0.03f), s * 0.68f}, s * 0.06f),
                      kWhite);
      }
      break;
    case UiIcon::Language: {
      p.StrokeCircle(c, c, s * 0.38f, s * 0.07f, kWhite);
      // The meridian: an ellipse as a ring of points, drawn as thin bars.
      std::vector<Vector2> ring;
      // Point 40 repeats point 0, which closes the ring: 41 points give 40 bars.
      for (int i = 0; i <= 40; ++i) {
        float a = 2 * kPi * i / 40;
        ring.push_back({c + std::cos(a) * s * 0.16f, c + std::sin(a) * s * 0.38f});
      }
      for (size_t i = 0; i + 1 < ring.size(); ++i)
        p.FillPolygon(Bar(ring[i], ring[i + 1], s * 0.06f), kWhite);
      p.FillRect(s * 0.14f, c - s * 0.03f, s * 0.72f, s * 0.06f, kWhite);
      break;
    }
    case UiIcon::Rate: {
      std::vector<Vector2> star;
      for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between tip and notch. Sine is added here,
        // unlike in Arc, so -kPi / 2 is straight up and the first tip points to the top.
        float a = -kPi / 2 + kPi * i / 5;
        float r = i % 2 == 0 ? s * 0.46f : s * 0.2f;
        // The centre is moved down by 2% of the side because a star reaches further up than down.
        // At size 100 it lies at y = 52, with the top tip at 6 and the feet near 89.
        star.push_back({c + std::cos(a) * r, c * 1.04f + std::sin(a) * r});
      }
      p.FillPolygon(star, kWhite);
      break;
    }
    case UiIcon::Check:
      p.FillPolygon(Bar({s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.76f}, s * 0.15f), kWhite);
      p.FillPolygon(Bar({s * 0.36f, s * 0.76f}, {s * 0.84f, s * 0.26f}, s * 0.15f), kWhite);
      break;
    case UiIcon::Crown:
      p.FillPolygon({{s * 0.12f, s * 0.30f},
                     {s * 0.32f, s * 0.52f},
                     {s * 0.50f, s * 0.22f},
                     {s * 0.68f, s * 0.52f},
                     {s * 0.88f, s * 0.30f},
                     {s * 0.80f, s * 0.76f},
                     {s * 0.20f, s * 0.76f}},
                    kWhite);
      break;
    case UiIcon::Gift:
      p.FillRoundedRect(s * 0.16f, s * 0.44f, s * 0.68f, s * 0.42f, s * 0.05f, kWhite);
      p.FillRoundedRect(s * 0.10f, s * 0.30f, s * 0.80f, s * 0.16f, s * 0.04f, kWhite);
      // Translucent black, about 27%, darkens the white box instead of adding to it; white would
      // vanish here.
      p.FillRect(s * 0.45f, s * 0.30f, s * 0.10f, s * 0.56f, {0, 0, 0, 70});  // the ribbon
      p.FillPolygon(Bar({c, s * 0.30f}, {s * 0.30f, s * 0.14f}, s * 0.09f), kWhite);
      p.FillPolygon(Bar({c, s * 0.30f}, {s * 0.70f, s * 0.14f}, s * 0.09f), kWhite);
      break;
    case UiIcon::Mission:
      p.StrokeRoundedRect(s * 0.18f, s * 0.14f, s * 0.64f, s * 0.74f, s * 0.07f, s * 0.07f, kWhite);
      for (float y : {0.34f, 0.52f, 0.70f}) {
        p.FillCircle(s * 0.33f, s * y, s * 0.045f, kWhite);
        p.FillRect(s * 0.43f, s * (y - 0.03f), s * 0.28f, s * 0.06f, kWhite);
      }
      break;
    case UiIcon::Pause:
      p.FillRoundedRect(s * 0.24f, s * 0.18f, s * 0.18f, s * 0.64f, s * 0.05f, kWhite);
      p.FillRoundedRect(s * 0.58f, s * 0.18f, s * 0.18f, s * 0.64f, s * 0.05f, kWhite);
      break;
    case UiIcon::Replay:
      // Ending below the start makes the arrow turn clockwise. The sweep of 5 radians, about 286
      // degrees, leaves an opening for the head.
      RoundArrow(p, s, 2.2f, 2.2f - 5.0f);
      break;
    case UiIcon::Next:
      p.FillPolygon({{s * 0.28f, s * 0.16f}, {s * 0.82f, c}, {s * 0.28f, s * 0.84f}}, kWhite);
      break;
    case UiIcon::Symbols:
      p.FillCircle(s * 0.30f, s * 0.30f, s * 0.17f, kWhite);
      p.FillPolygon({{s * 0.72f, s * 0.12f}, {s * 0.90f, s * 0.46f}, {s * 0.54f, s * 0.46f}},
                    kWhite);
      p.FillRect(s * 0.14f, s * 0.56f, s * 0.32f, s * 0.32f, kWhite);
      p.FillPolygon({{s * 0.72f, s * 0.54f},
                     {s * 0.90f, s * 0.72f},
                     {s * 0.72f, s * 0.90f},
                     {s * 0.54f, s * 0.72f}},
                    kWhite);
      break;
    default:
      HomeGlyph(p, icon, s);
      break;
  }
  return p;
}

// `colour` is written only on a match. When None comes back it still holds the caller's value, so
// the result has to be looked at first.
UiIcon BadgeOf(const std::string& name, int& colour) {
  for (const BadgeName& b : kBadges)
    if (name == b.name) {
      colour = b.colour;
      return b.glyph;
    }
  return UiIcon::None;
}

Pixmap Badge(UiIcon glyph, int colour, int size) {
  Pixmap p(size, size);
  const float s = static_cast<float>(size), c = s / 2;
  const int count = static_cast<int>(sizeof(kBadgeColours) / sizeof(kBadgeColours[0]));
  // An index outside the table takes the nearest entry: -1 becomes 0 and 12 becomes 8.
  const Rgba base = Rgba::From(kBadgeColours[std::clamp(colour, 0, count - 1)]);
  if (glyph == UiIcon::Logo) {
    // The game's logo: a rounded square of the brand colour, bricks along the top, a ball
    // bouncing off them and its dotted path.
    p.FillRoundedRectGradient(0, 0, s, s, s * 0.22f, base.Scaled(1.25f), base.Scaled(0.75f));
    // The same values as entries 5, 0 and 1 of the badge colours, but written out, so a change to
    // that table does not reach the bricks.
    const Rgba bricks[] = {Rgba::From(0xFFC83DFF), Rgba::From(0xF0575AFF), Rgba::From(0x38C26AFF)};
    for (int i = 0; i < 3; ++i)
      p.FillRoundedRect(s * (0.12f + i * 0.26f), s * 0.14f, s * 0.22f, s * 0.16f, s * 0.04f,
                        bricks[i]);
    // The dots climb from (0.28, 0.78) to (0.52, 0.42) and end at the ball's left edge, 0.62 -
    // 0.1.
    for (int i = 0; i < 5; ++i)
      p.FillCircle(s * (0.28f + i * 0.06f), s * (0.78f - i * 0.09f), s * 0.018f, kWhite);
    p.FillSphere(s * 0.62f, s * 0.44f, s * 0.1f, Rgba::From(0xFFFFFFFF));
    p.FillRoundedRect(s * 0.36f, s * 0.8f, s * 0.28f, s * 0.08f, s * 0.04f, kWhite);
    return p;
  }
  // The darker disc shows as a rim around the lit one. As the upper disc is smaller and sits 0.01
  // higher, the rim is 0.03 of the side at the top and 0.05 at the bottom, like a shadow.
  p.FillCircle(c, c, s * 0.48f, base.Scaled(0.7f));
  p.FillSphere(c, c - s * 0.01f, s * 0.44f, base);
  // The mark takes the middle 60% of the badge. Picture and offset are cut to whole pixels while
  // the glyph keeps the exact side: at size 64 the picture is 38 wide, the glyph is scaled to 38.4
  // and the offset is 12.
  Pixmap mark(static_cast<int>(s * 0.6f), static_cast<int>(s * 0.6f));
  // Called directly rather than through Icon, so a glyph that Icon draws itself, such as Gear,
  // would leave the disc bare.
  HomeGlyph(mark, glyph, s * 0.6f);
  Composite(p, mark, static_cast<int>(s * 0.2f), static_cast<int>(s * 0.2f));
  return p;
}

// The light strip is set in by 0.35 of the radius at both ends to stay clear of the round corners:
// with width 200 and radius 30 it starts at 10.5 and is 179 wide, which leaves 10.5 on the right.
Pixmap Rounded(int width, int height, float radius) {
  Pixmap p(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  p.FillRoundedRectGradient(0, 0, w, h, radius, kWhite, {222, 224, 236, 255});
  // A soft light across the top third.
  p.FillRoundedRect(radius * 0.35f, h * 0.06f, w - radius * 0.7f, h * 0.3f, radius * 0.6f,
                    {255, 255, 255, 70});
  return p;
}

// The stripes rise at 45 degrees from the bottom edge to the right. They begin one full side left
// of the panel, since those from inside it would leave the upper left half bare; their outlines
// therefore run past the picture's edges.
Pixmap Missing(int size) {
  Pixmap p(size, size);
  const float s = static_cast<float>(size);
  p.FillRoundedRect(0, 0, s, s, s * 0.3f, kWhite);
  for (int i = -size; i < size; i += size / 4)
    p.FillPolygon(Bar({static_cast<float>(i), s}, {static_cast<float>(i) + s, 0}, s * 0.08f),
                  {60, 0, 50, 160});
  return p;
}

}  // namespace rb::sdl::UiArt
