// The shapes a physics world holds, in world space, and the handle that names one of them.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/Math.h"

namespace rb {

// A handle to a shape of a PhysicsWorld. The generation makes a handle to a removed shape read
// as unknown, even after its slot holds a new shape. The default handle names nothing.
struct ShapeId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool IsValid() const { return generation != 0; }
  constexpr bool operator==(const ShapeId&) const = default;
};

// Axis-aligned. A negative half size counts as its absolute value (a mirrored collider).
struct BoxShape {
  Vector2 center;
  Vector2 halfSize;
};

struct CircleShape {
  Vector2 center;
  float radius = 0;  // a negative radius counts as its absolute value
};

// A polyline of zero thickness: two points or more.
struct EdgeShape {
  std::vector<Vector2> points;
};

using ShapeGeometry = std::variant<BoxShape, CircleShape, EdgeShape>;

// Bit i selects layer i.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;

}  // namespace rb
