// A 2D affine map, used to carry element rectangles and world points to screen pixels.
#pragma once

#include <cmath>

#include "platform/Math.h"
#include "platform/Transform.h"

namespace rb {

struct Matrix2D {
  // x' = a x + c y + tx,  y' = b x + d y + ty: (a, b) is the image of the x axis, (c, d) of y.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Matrix2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Matrix2D Rotate(float degrees) {
    float r = degrees * Mathf::Deg2Rad, co = std::cos(r), si = std::sin(r);
    return {co, si, -si, co, 0, 0};
  }
  // The object's local space to world space (z dropped).
  static Matrix2D FromTransform(const Transform& t) {
    Vector2 o = t.TransformPoint({0, 0, 0});
    Vector2 x = Vector2(t.TransformPoint({1, 0, 0})) - o;
    Vector2 y = Vector2(t.TransformPoint({0, 1, 0})) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
  }

  // `o` first, then this.
  Matrix2D operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // False (and `out` untouched) when the map flattens the plane.
  bool Invert(Matrix2D& out) const {
    float det = Determinant();
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    float i = 1 / det;
    out = {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    return true;
  }
  float ScaleX() const { return std::hypot(a, b); }
  float ScaleY() const { return std::hypot(c, d); }
  float RotationDegrees() const { return std::atan2(b, a) * Mathf::Rad2Deg; }
};

}  // namespace rb
