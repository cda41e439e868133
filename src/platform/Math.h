// Small value types of the 2D world: vectors, colours, rectangles and a few float helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rb {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison per component, with no tolerance: results of different calculations may
  // differ in the last bit and compare unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Needs no square root, so it stays constexpr; compare it with a squared length, not a plain
  // one.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The unit vector, or zero for a (nearly) zero vector.
  Vector2 Normalized() const {
    float m = Magnitude();
    // The threshold keeps the division away from zero: (3, 4) has length 5 and gives (0.6, 0.8),
    // while a vector of length 1e-5 or less gives (0, 0), so callers can't count on a unit result.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // `t` is not clamped, unlike in Mathf::Lerp: 1.5 goes half the distance past `b`.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  // Mirror of `direction` about `normal` (a unit vector).
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    // Takes away the part along the normal twice: (1, -1) about (0, 1) has dot -1, so (0, -2) is
    // subtracted and (1, 1) remains. A longer normal would scale that part by its squared length.
    return direction - normal * (2 * Dot(direction, normal));
  }
  static float Angle(Vector2 from, Vector2 to);        // unsigned, degrees
  static float SignedAngle(Vector2 from, Vector2 to);  // degrees, counter-clockwise positive

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines do
  // Drops z without a cast, so a Vector3 handed to a 2D function loses its depth; going from
  // Vector2 to Vector3 and back loses nothing.
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Depth counts here: two points with equal x and y but different z are apart. Convert both to
  // Vector2 for the distance in the plane.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Alpha is blended like the other channels, and `t` is not clamped, so values outside 0 to 1 can
  // give channels outside that range too.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  // Red sits in the highest byte and alpha in the lowest: 0xFF8000FF gives r 1, g 128/255, b 0, a
  // 1. Alpha must be written out, since 0xFF8000 would read as r 0, g 1, b 128/255, a 0.
  static constexpr Color FromRGBA(uint32_t rgba) {
    return {((rgba >> 24) & 0xFF) / 255.f, ((rgba >> 16) & 0xFF) / 255.f,
            ((rgba >> 8) & 0xFF) / 255.f, (rgba & 0xFF) / 255.f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
  constexpr bool Contains(Vector2 p) const {
    // The left and lower edges are inside, the right and upper ones outside, so a point on the
    // border shared by two adjoining rectangles falls in just one. A rectangle of zero width or
    // height contains nothing.
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
constexpr float Clamp(float v, float lo, float hi) {
  // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
  return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
  return Clamp(v, 0.f, 1.f);
}
constexpr int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Lerp(float a, float b, float t) {
  // Stops at the ends: from 10 to 20 with t 1.5 this gives 20, where LerpUnclamped gives 25.
  return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
  // The tolerance is 1e-6 up to magnitude 1 and grows with the larger value beyond it: about 0.001
  // at 1000. NaN matches nothing, and two equal infinities don't match either, as their difference
  // is NaN.
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline int FloorToInt(float v) {
  // The cast alone would cut toward zero; floor first makes -0.5 give -1. The result must fit an
  // int, or the cast is undefined.
  return static_cast<int>(std::floor(v));
}
inline int RoundToInt(float v) {
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(v));
}  // half to even
}  // namespace Mathf

}  // namespace rb
