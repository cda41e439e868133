#include "sdl/UiArt.h"

#include <cmath>
#include <vector>

namespace rb::sdl::UiArt {
namespace {

const Rgba kWhite{255, 255, 255, 255};
constexpr float kPi = 3.14159265f;

// A band of a ring from angle a0 to a1 (radians, counter-clockwise from +x, y down).
std::vector<Vector2> Arc(float cx, float cy, float r0, float r1, float a0, float a1) {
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
  Vector2 d{q.x - p.x, q.y - p.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= 0) return {};
  Vector2 n{-d.y / len * w / 2, d.x / len * w / 2};
  return {{p.x + n.x, p.y + n.y},
          {q.x + n.x, q.y + n.y},
          {q.x - n.x, q.y - n.y},
          {p.x - n.x, p.y - n.y}};
}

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
  if (name == "icon_lock") return UiIcon::Lock;
  if (name == "icon_gift") return UiIcon::Gift;
  if (name == "icon_video") return UiIcon::Video;
  if (name == "icon_mission") return UiIcon::Mission;
  return UiIcon::None;
}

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
      for (float x : {0.14f, 0.80f}) {
        p.FillPolygon(Bar({s * (x + 0.03f), s * 0.32f}, {s * (x + 0.03f), s * 0.68f}, s * 0.06f),
                      kWhite);
      }
      break;
    case UiIcon::Language: {
      p.StrokeCircle(c, c, s * 0.38f, s * 0.07f, kWhite);
      // The meridian: an ellipse as a ring of points, drawn as thin bars.
      std::vector<Vector2> ring;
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
        float a = -kPi / 2 + kPi * i / 5;
        float r = i % 2 == 0 ? s * 0.46f : s * 0.2f;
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
    case UiIcon::Lock:
      p.FillPolygon(Arc(c, s * 0.46f, s * 0.16f, s * 0.25f, 0, kPi), kWhite);  // the shackle
      p.FillRect(s * 0.21f, s * 0.44f, s * 0.08f, s * 0.06f, kWhite);
      p.FillRect(s * 0.71f, s * 0.44f, s * 0.08f, s * 0.06f, kWhite);
      p.FillRoundedRect(s * 0.16f, s * 0.48f, s * 0.68f, s * 0.40f, s * 0.08f, kWhite);
      p.FillCircle(c, s * 0.64f, s * 0.06f, {0, 0, 0, 90});
      break;
    case UiIcon::Gift:
      p.FillRoundedRect(s * 0.16f, s * 0.44f, s * 0.68f, s * 0.42f, s * 0.05f, kWhite);
      p.FillRoundedRect(s * 0.10f, s * 0.30f, s * 0.80f, s * 0.16f, s * 0.04f, kWhite);
      p.FillRect(s * 0.45f, s * 0.30f, s * 0.10f, s * 0.56f, {0, 0, 0, 70});  // the ribbon
      p.FillPolygon(Bar({c, s * 0.30f}, {s * 0.30f, s * 0.14f}, s * 0.09f), kWhite);
      p.FillPolygon(Bar({c, s * 0.30f}, {s * 0.70f, s * 0.14f}, s * 0.09f), kWhite);
      break;
    case UiIcon::Video:
      p.FillRoundedRect(s * 0.10f, s * 0.24f, s * 0.56f, s * 0.52f, s * 0.08f, kWhite);
      p.FillPolygon({{s * 0.68f, c}, {s * 0.90f, s * 0.28f}, {s * 0.90f, s * 0.72f}}, kWhite);
      p.FillPolygon({{s * 0.30f, s * 0.38f}, {s * 0.30f, s * 0.62f}, {s * 0.48f, c}},
                    {0, 0, 0, 90});
      break;
    case UiIcon::Mission:
      p.StrokeRoundedRect(s * 0.18f, s * 0.14f, s * 0.64f, s * 0.74f, s * 0.07f, s * 0.07f, kWhite);
      for (float y : {0.34f, 0.52f, 0.70f}) {
        p.FillCircle(s * 0.33f, s * y, s * 0.045f, kWhite);
        p.FillRect(s * 0.43f, s * (y - 0.03f), s * 0.28f, s * 0.06f, kWhite);
      }
      break;
  }
  return p;
}

Pixmap Rounded(int width, int height, float radius) {
  Pixmap p(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  p.FillRoundedRectGradient(0, 0, w, h, radius, kWhite, {222, 224, 236, 255});
  // A soft light across the top third.
  p.FillRoundedRect(radius * 0.35f, h * 0.06f, w - radius * 0.7f, h * 0.3f, radius * 0.6f,
                    {255, 255, 255, 70});
  return p;
}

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
