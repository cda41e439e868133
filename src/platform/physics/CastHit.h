// What a cast reports about the shape it reached.
#pragma once

#include <string_view>

#include "platform/Math.h"
#include "platform/physics/Shape.h"

namespace rb {

// Where the caster meets the shape.
struct CastContact {
  Vector2 point;       // the contact on the shape's surface
  Vector2 normal;      // unit, out of the shape towards the caster
  Vector2 centroid;    // the cast circle's centre at contact (for a ray, the point)
  float distance = 0;  // travelled by the centre along the normalised direction
  float fraction = 0;  // distance / the cast's length
};

// The contact and the shape met.
struct CastHit : CastContact {
  ShapeId shape;
  int layer = 0;
  int tagId = -1;
  std::string_view tag;  // owned by the world, valid as long as the world lives
  void* userData = nullptr;
};

}  // namespace rb
