/*
 * Draws a named icon into a square picture of the requested size. KindOf turns a sprite name into
 * a number, and Draw uses that number to choose between plain white symbols and pictures with
 * their own colours. Coordinates are fractions of the side `s`, so a drawing keeps its proportions
 * at any size. The helpers above the two drawing functions only build point lists or arrows for
 * the polygon fill. Later shapes cover earlier ones, so the order of calls within a case matters.
 */
#include "sdl/PlayArt.h"

#include <cmath>
#include <map>
#include <vector>

namespace rb::sdl::PlayArt {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kWhite{255, 255, 255, 255};

// The numbers carry meaning: those below 101 are white symbols, those from kBomb on have their own
// colours. The unnumbered entries count on from the one before, so the first group runs to 14 and
// the second from 101 to 108. A new entry belongs at the end of its group.
enum Kind {
  kNone = 0,
  kPause = 1,
  kPlay,
  kHome,
  kReplay,
  kVideo,
  kLock,
  kRecall,
  kAim,
  kBack,
  kSpeedup,
  kInfo,
  kPlus,
  kHeart,
  kBall,
  kBomb = 101,
  kMoreBall,
  kRemoveBottom,
  kShield,
  kUndo,
  kThunder,
  kMissile,
  kLaser,
};

const std::map<std::string, int>& Names() {
  // Built on the first call and kept from then on.
  static const std::map<std::string, int> names{
      {"icon_pause", kPause},
      {"icon_play", kPlay},
      {"icon_home", kHome},
      {"icon_replay", kReplay},
      {"icon_video", kVideo},
      {"icon_lock", kLock},
      {"icon_recall", kRecall},
      {"icon_aim", kAim},
      {"icon_back", kBack},
      {"icon_speedup", kSpeedup},
      {"icon_info", kInfo},
      {"icon_plus", kPlus},
      {"icon_heart", kHeart},
      {"icon_ball", kBall},
      {"powerup_bomb", kBomb},
      {"powerup_more_ball", kMoreBall},
      {"powerup_remove_bottom", kRemoveBottom},
      {"powerup_shield", kShield},
      {"powerup_undo", kUndo},
      {"booster_thunder", kThunder},
      {"booster_missile", kMissile},
      {"booster_laser", kLaser},
  };
  return names;
}

// A bar from p to q, `w` wide.
std::vector<Vector2> Bar(Vector2 p, Vector2 q, float w) {
  Vector2 d{q.x - p.x, q.y - p.y};
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Coinciding ends have no direction; the empty list is ignored by FillPolygon, which wants three
  // points.
  if (len <= 0) return {};
  // The normal, scaled to half the width. From (0, 0) to (10, 0) with w 4 it is (0, 2), so the
  // corners are (0, 2), (10, 2), (10, -2) and (0, -2).
  const Vector2 n{-d.y / len * w / 2, d.x / len * w / 2};
  return {{p.x + n.x, p.y + n.y},
          {q.x + n.x, q.y + n.y},
          {q.x - n.x, q.y - n.y},
          {p.x - n.x, p.y - n.y}};
}

// A band of a ring from angle a0 to a1 (radians, counter-clockwise from +x, y down).
std::vector<Vector2> Arc(float cx, float cy, float r0, float r1, float a0, float a1) {
  std::vector<Vector2> pts;
  const int steps = 32;
  // Runs along the outer edge and then back along the inner one, so the 66 points form a single
  // closed outline. Walking both edges the same way would make it cross itself.
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + std::cos(a) * r1, cy - std::sin(a) * r1});
  }
  for (int i = steps; i >= 0; --i) {
    const float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + std::cos(a) * r0, cy - std::sin(a) * r0});
  }
  return pts;
}

// The point at angle `a` on a circle (y down).
Vector2 At(float cx, float cy, float r, float a) {
  // Subtracting the sine turns the angle counter-clockwise on screen: kPi / 2 is straight above
  // the centre.
  return {cx + std::cos(a) * r, cy - std::sin(a) * r};
}

std::vector<Vector2> Star(float cx, float cy, float outer, float inner, int points) {
  std::vector<Vector2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, two per point, so 4 points give 8 corners 45 degrees apart. The
    // sine is added here, so starting at -kPi / 2 puts the first tip at the top.
    const float a = -kPi / 2 + kPi * i / points;
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return pts;
}

// A curved arrow round (cx, cy) from a0 to a1, its head at a1 pointing on round the circle.
void CurvedArrow(Pixmap& p, float cx, float cy, float r, float w, float a0, float a1, Rgba c) {
  p.FillPolygon(Arc(cx, cy, r - w / 2, r + w / 2, a0, a1), c);
  // The head must point the way the arc was drawn, which either order of a0 and a1 allows.
  const float dir = a1 > a0 ? 1.f : -1.f;
  // The tip lies 0.55 radians, about 32 degrees, past a1. The arrow thus reaches further than a1
  // says, and a caller must leave that much gap before a0. The base of the head spans 2.5 times
  // the band's width.
  const Vector2 tip = At(cx, cy, r, a1 + dir * 0.55f);
  p.FillPolygon({At(cx, cy, r - w * 1.25f, a1), At(cx, cy, r + w * 1.25f, a1), tip}, c);
}

// Adds white shapes to a picture that starts transparent; a kind without a case, kNone included,
// leaves it blank. Parts that should read as one are made to overlap, because two soft edges that
// merely touch would show a faint seam.
void WhiteIcon(Pixmap& p, int kind, float s) {
  const float c = s / 2;
  switch (kind) {
    case kPause:
      p.FillRoundedRect(s * 0.24f, s * 0.18f, s * 0.18f, s * 0.64f, s * 0.05f, kWhite);
      p.FillRoundedRect(s * 0.58f, s * 0.18f, s * 0.18f, s * 0.64f, s * 0.05f, kWhite);
      break;
    case kPlay:
      p.FillPolygon({{s * 0.30f, s * 0.16f}, {s * 0.84f, c}, {s * 0.30f, s * 0.84f}}, kWhite);
      break;
    case kHome:
      // The roof reaches down to 0.50 and the walls start at 0.46, so they overlap.
      p.FillPolygon({{s * 0.10f, s * 0.50f}, {c, s * 0.12f}, {s * 0.90f, s * 0.50f}}, kWhite);
      // The body with a door cut out of its bottom.
      p.FillPolygon({{s * 0.22f, s * 0.46f},
                     {s * 0.78f, s * 0.46f},
                     {s * 0.78f, s * 0.88f},
                     {s * 0.58f, s * 0.88f},
                     {s * 0.58f, s * 0.64f},
                     {s * 0.42f, s * 0.64f},
                     {s * 0.42f, s * 0.88f},
                     {s * 0.22f, s * 0.88f}},
                    kWhite);
      break;
    case kReplay:
      // The band runs 270 degrees, from 27 to 297, and the head adds about 32, which leaves a gap
      // of some 58 degrees before the start.
      CurvedArrow(p, c, c, s * 0.30f, s * 0.12f, kPi * 0.15f, kPi * 1.65f, kWhite);
      break;
    case kVideo:
      p.FillRoundedRect(s * 0.10f, s * 0.26f, s * 0.56f, s * 0.48f, s * 0.08f, kWhite);
      p.FillPolygon({{s * 0.62f, c}, {s * 0.90f, s * 0.28f}, {s * 0.90f, s * 0.72f}}, kWhite);
      break;
    case kLock:
      // Angles 0 to kPi give the upper half ring. Its ends lie 0.15 to 0.24 from the middle, at
      // 0.26 to 0.35 and 0.65 to 0.74, just where the two legs below continue it into the body.
      p.FillPolygon(Arc(c, s * 0.44f, s * 0.15f, s * 0.24f, 0, kPi), kWhite);
      p.FillRect(s * 0.26f, s * 0.40f, s * 0.09f, s * 0.08f, kWhite);
      p.FillRect(s * 0.65f, s * 0.40f, s * 0.09f, s * 0.08f, kWhite);
      p.FillRoundedRect(s * 0.18f, s * 0.46f, s * 0.64f, s * 0.42f, s * 0.08f, kWhite);
      break;
    // The arc starts at 9 degrees, passes over the top and ends at 207, just beyond the leftmost
    // point, where counter-clockwise travel heads down.
    case kRecall:
      // Balls called back down to the gun: an arrow bending round and down.
      CurvedArrow(p, c, s * 0.50f, s * 0.26f, s * 0.12f, kPi * 0.05f, kPi * 1.15f, kWhite);
      p.FillCircle(c, s * 0.50f, s * 0.09f, kWhite);
      break;
    case kAim:
      // The ring covers 0.26 to 0.34 from the centre, and the four ticks run from 0.22 to 0.46, so
      // they cross it on both sides.
      p.StrokeCircle(c, c, s * 0.30f, s * 0.08f, kWhite);
      for (float a : {0.f, kPi / 2, kPi, kPi * 1.5f})
        p.FillPolygon(Bar(At(c, c, s * 0.22f, a), At(c, c, s * 0.46f, a), s * 0.08f), kWhite);
      p.FillCircle(c, c, s * 0.07f, kWhite);
      break;
    case kBack:
      // The shaft begins at 0.40, inside the head that ends at 0.48.
      p.FillPolygon({{s * 0.14f, c}, {s * 0.48f, s * 0.18f}, {s * 0.48f, s * 0.82f}}, kWhite);
      p.FillRoundedRect(s * 0.40f, s * 0.40f, s * 0.46f, s * 0.20f, s * 0.05f, kWhite);
      break;
    case kSpeedup:
      p.FillPolygon({{s * 0.10f, s * 0.20f}, {s * 0.50f, c}, {s * 0.10f, s * 0.80f}}, kWhite);
      p.FillPolygon({{s * 0.48f, s * 0.20f}, {s * 0.88f, c}, {s * 0.48f, s * 0.80f}}, kWhite);
      break;
    case kInfo:
      p.FillCircle(c, s * 0.22f, s * 0.09f, kWhite);
      p.FillRoundedRect(s * 0.41f, s * 0.38f, s * 0.18f, s * 0.48f, s * 0.05f, kWhite);
      break;
    case kPlus:
      p.FillRoundedRect(s * 0.40f, s * 0.14f, s * 0.20f, s * 0.72f, s * 0.05f, kWhite);
      p.FillRoundedRect(s * 0.14f, s * 0.40f, s * 0.72f, s * 0.20f, s * 0.05f, kWhite);
      break;
    case kHeart:
      // Two discs make the lobes, and the triangle fills between and below them.
      p.FillCircle(s * 0.33f, s * 0.38f, s * 0.21f, kWhite);
      p.FillCircle(s * 0.67f, s * 0.38f, s * 0.21f, kWhite);
      p.FillPolygon({{s * 0.13f, s * 0.44f}, {s * 0.87f, s * 0.44f}, {c, s * 0.90f}}, kWhite);
      break;
    case kBall:
      p.StrokeCircle(c, c, s * 0.34f, s * 0.10f, kWhite);
      p.FillCircle(s * 0.40f, s * 0.40f, s * 0.08f, kWhite);
      break;
    default:
      break;
  }
}

// Paints each picture from back to front: glows and dark backings first, highlights last. As in
// WhiteIcon, an unknown kind draws nothing.
void Picture(Pixmap& p, int kind, float s) {
  const float c = s / 2;
  switch (kind) {
    case kBomb: {
      // The dark disc is slightly larger and lower than the sphere. Both tops are at 0.28, but the
      // disc ends at 0.92 and the sphere at 0.88, so a rim shows mainly below.
      p.FillCircle(s * 0.46f, s * 0.60f, s * 0.32f, {30, 26, 48, 255});
      p.FillSphere(s * 0.46f, s * 0.58f, s * 0.30f, {86, 80, 120, 255});
      p.FillRoundedRect(s * 0.52f, s * 0.20f, s * 0.16f, s * 0.16f, s * 0.03f, {70, 64, 96, 255});
      p.FillPolygon(Bar({s * 0.62f, s * 0.24f}, {s * 0.76f, s * 0.12f}, s * 0.05f),
                    {190, 140, 90, 255});
      p.FillGlow(s * 0.78f, s * 0.11f, s * 0.16f, {255, 170, 40, 200});
      p.FillPolygon(Star(s * 0.78f, s * 0.11f, s * 0.11f, s * 0.04f, 4), {255, 240, 170, 255});
      break;
    }
    case kMoreBall: {
      const Rgba ball{240, 242, 255, 255};
      p.FillSphere(s * 0.30f, s * 0.62f, s * 0.17f, ball);
      p.FillSphere(s * 0.62f, s * 0.66f, s * 0.17f, ball);
      p.FillSphere(s * 0.46f, s * 0.36f, s * 0.17f, ball);
      // The badge is centred on (0.76, 0.26). Both bars of the plus share that centre, for example
      // 0.735 + 0.05 / 2 = 0.76, so moving one means moving all three.
      p.FillCircle(s * 0.76f, s * 0.26f, s * 0.19f, {40, 170, 90, 255});
      p.FillRoundedRect(s * 0.735f, s * 0.15f, s * 0.05f, s * 0.22f, s * 0.02f, kWhite);
      p.FillRoundedRect(s * 0.65f, s * 0.235f, s * 0.22f, s * 0.05f, s * 0.02f, kWhite);
      break;
    }
    case kRemoveBottom: {
      const Rgba brick{60, 200, 170, 255}, dark{36, 130, 110, 255};
      for (int i = 0; i < 3; ++i) {
        // The columns start at 0.10, 0.38 and 0.66; at 0.24 wide they leave gaps of 0.04 and end
        // at 0.90. The lower row is translucent and is crossed by the beam drawn after it.
        const float x = s * (0.10f + 0.28f * i);
        p.FillRoundedRect(x, s * 0.16f, s * 0.24f, s * 0.22f, s * 0.04f, brick);
        p.FillRoundedRect(x, s * 0.48f, s * 0.24f, s * 0.22f, s * 0.04f, dark.WithAlpha(150));
      }
      p.FillGlow(c, s * 0.60f, s * 0.34f, {255, 70, 90, 150});
      p.FillRoundedRect(s * 0.04f, s * 0.56f, s * 0.92f, s * 0.08f, s * 0.04f, {255, 90, 110, 255});
      p.FillRoundedRect(s * 0.10f, s * 0.585f, s * 0.80f, s * 0.03f, s * 0.015f, kWhite);
      p.FillPolygon({{c, s * 0.92f}, {s * 0.36f, s * 0.76f}, {s * 0.64f, s * 0.76f}},
                    {255, 210, 80, 255});
      break;
    }
    case kShield: {
      // Pulls the outline inwards by `inset`, so a second, lighter fill leaves the first visible
      // as a border. With 0.07 the top point moves from 0.08 to 0.15 and the shoulders from 0.22
      // to 0.262.
      auto shape = [&](float inset) {
        return std::vector<Vector2>{
            {c, s * 0.08f + inset},         {s * 0.86f - inset, s * 0.22f + inset * 0.6f},
            {s * 0.80f - inset, s * 0.58f}, {c, s * 0.92f - inset},
            {s * 0.20f + inset, s * 0.58f}, {s * 0.14f + inset, s * 0.22f + inset * 0.6f}};
      };
      p.FillPolygon(shape(0), {30, 90, 190, 255});
      p.FillPolygon(shape(s * 0.07f), {80, 190, 255, 255});
      p.FillPolygon({{c, s * 0.22f}, {s * 0.70f, s * 0.30f}, {c, s * 0.74f}}, {170, 230, 255, 255});
      break;
    }
    case kUndo:
      p.FillCircle(c, c, s * 0.42f, {255, 170, 50, 255});
      // Only the upper half of the circle is drawn, hence the centre a little below the middle.
      // The band ends at 171 degrees, and the head bends down from there.
      CurvedArrow(p, c, s * 0.54f, s * 0.22f, s * 0.11f, kPi * 0.0f, kPi * 0.95f, kWhite);
      break;
    case kThunder: {
      const std::vector<Vector2> bolt{{s * 0.58f, s * 0.06f}, {s * 0.20f, s * 0.56f},
                                      {s * 0.46f, s * 0.56f}, {s * 0.36f, s * 0.94f},
                                      {s * 0.80f, s * 0.40f}, {s * 0.54f, s * 0.40f},
                                      {s * 0.66f, s * 0.06f}};
      p.FillGlow(c, c, s * 0.48f, {255, 220, 60, 120});
      p.FillPolygon(bolt, {255, 190, 30, 255});
      std::vector<Vector2> inner;
      // Shrinks the bolt to 72 percent about the picture's centre, leaving an outer rim in the
      // darker colour. The corner (0.58, 0.06) becomes about (0.558, 0.183).
      for (const Vector2& v : bolt) inner.push_back({c + (v.x - c) * 0.72f, c + (v.y - c) * 0.72f});
      p.FillPolygon(inner, {255, 245, 170, 255});
      break;
    }
    case kMissile: {
      // A rocket climbing to the upper right.
      const Vector2 tail{s * 0.24f, s * 0.76f}, nose{s * 0.80f, s * 0.20f};
      p.FillGlow(s * 0.20f, s * 0.80f, s * 0.22f, {255, 150, 40, 180});
      p.FillPolygon(Bar({s * 0.10f, s * 0.90f}, tail, s * 0.12f), {255, 200, 60, 255});
      // This one shape gives both fins: the body drawn next hides its middle and leaves a corner
      // out on either side.
      p.FillPolygon({{s * 0.20f, s * 0.56f},
                     {s * 0.38f, s * 0.62f},
                     {s * 0.44f, s * 0.80f},
                     {s * 0.30f, s * 0.84f}},
                    {120, 40, 60, 255});
      // Tail and nose lie on the rising diagonal, so the flame bar, which ends at `tail`,
      // continues the body's axis at about half its width.
      p.FillPolygon(Bar(tail, nose, s * 0.22f), {235, 60, 70, 255});
      p.FillPolygon({{s * 0.72f, s * 0.14f}, {s * 0.92f, s * 0.08f}, {s * 0.86f, s * 0.28f}},
                    {245, 245, 255, 255});
      p.FillCircle(s * 0.60f, s * 0.40f, s * 0.06f, {170, 230, 255, 255});
      break;
    }
    case kLaser: {
      p.FillGlow(c, c, s * 0.48f, {255, 60, 120, 140});
      p.FillRoundedRect(s * 0.04f, s * 0.45f, s * 0.92f, s * 0.10f, s * 0.05f, {255, 70, 120, 255});
      p.FillRoundedRect(s * 0.45f, s * 0.04f, s * 0.10f, s * 0.92f, s * 0.05f, {255, 70, 120, 255});
      // Both white cores come after both coloured beams; drawn pairwise, the second beam would cut
      // through the first core.
      p.FillRoundedRect(s * 0.08f, s * 0.48f, s * 0.84f, s * 0.04f, s * 0.02f, kWhite);
      p.FillRoundedRect(s * 0.48f, s * 0.08f, s * 0.04f, s * 0.84f, s * 0.02f, kWhite);
      p.FillCircle(c, c, s * 0.14f, {255, 240, 250, 255});
      break;
    }
    default:
      break;
  }
}

}  // namespace

int KindOf(const std::string& spriteName) {
  auto it = Names().find(spriteName);
  // Unknown names give kNone, which is 0, so the result can be tested as a condition.
  return it == Names().end() ? kNone : it->second;
}

bool OwnColors(int kind) {
  // Holds only while the enum keeps its two groups on either side of kBomb.
  return kind >= kBomb;
}

Pixmap Draw(int kind, int size) {
  // Starts fully transparent. A size of 0 or less gives an empty picture, and the shapes then find
  // no pixels to visit.
  Pixmap p(size, size);
  const float s = static_cast<float>(size);
  if (OwnColors(kind))
    Picture(p, kind, s);
  else
    WhiteIcon(p, kind, s);
  return p;
}

}  // namespace rb::sdl::PlayArt
