// The board the balls fly in, for the physics tests: 7 rows of 9 bricks of 0.9 x 0.9 at unit
// spacing, closed by four walls (edges) with the landing line at the bottom.
#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace rb::test {

constexpr float kFieldLeft = -4.5f, kFieldRight = 4.5f, kFieldBottom = -6.f, kFieldTop = 8.5f;
constexpr int kBrickLayer = 8, kWallLayer = 9;

struct PlayField {
  PhysicsWorld world;
  std::vector<ShapeId> bricks;  // row by row from the bottom, left to right
  std::vector<ShapeId> walls;   // left, right, top, bottom

  PlayField() {
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 9; ++column) {
        Vector2 center{-4.f + column, 1.f + row};
        bricks.push_back(world.Add(BoxShape{center, {0.45f, 0.45f}}, kBrickLayer, "Block"));
      }
    }
    auto wall = [&](Vector2 a, Vector2 b, const char* tag) {
      walls.push_back(world.Add(EdgeShape{{a, b}}, kWallLayer, tag));
    };
    wall({kFieldLeft, kFieldBottom}, {kFieldLeft, kFieldTop}, "Wall");
    wall({kFieldRight, kFieldBottom}, {kFieldRight, kFieldTop}, "Wall");
    wall({kFieldLeft, kFieldTop}, {kFieldRight, kFieldTop}, "Wall");
    wall({kFieldLeft, kFieldBottom}, {kFieldRight, kFieldBottom}, "Wall Bottom");
  }
};

}  // namespace rb::test
