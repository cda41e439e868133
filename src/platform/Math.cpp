/*
 * Angles between vectors in degrees; the signed form puts the cross product's sign on the unsigned
 * result.
 */
#include "platform/Math.h"

namespace rb {

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denom < 1e-15f) return 0;
  // Rounding can push the quotient past 1, where acos returns NaN.
  float c = Mathf::Clamp(Dot(from, to) / denom, -1.f, 1.f);
  return std::acos(c) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  float sign = (from.x * to.y - from.y * to.x) >= 0 ? 1.f : -1.f;
  return Angle(from, to) * sign;
}

}  // namespace rb
