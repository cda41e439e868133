// The board the balls fly in, for the physics tests: 7 rows of 9 bricks of 0.9 x 0.9 at unit
// spacing (or every n-th of them), closed by four walls with the landing line at the bottom:
// edges, or boxes one unit thick whose inner faces are the field's edges, as the game's are.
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

  explicit PlayField(bool wallsAsBoxes = false, int everyNthBrick = 1) {
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 9; ++column) {
        if ((row * 9 + column) % everyNthBrick != 0) continue;
        Vector2 center{-4.f + column, 1.f + row};
        bricks.push_back(world.Add(BoxShape{center, {0.45f, 0.45f}}, kBrickLayer, "Block"));
      }
    }
    if (wallsAsBoxes) {
      const float midY = (kFieldBottom + kFieldTop) / 2, halfY = (kFieldTop - kFieldBottom) / 2 + 1;
      const float halfX = (kFieldRight - kFieldLeft) / 2 + 1;
      auto wall = [&](Vector2 center, Vector2 half, const char* tag) {
        walls.push_back(world.Add(BoxShape{center, half}, kWallLayer, tag));
      };
      wall({kFieldLeft - 0.5f, midY}, {0.5f, halfY}, "Wall");
      wall({kFieldRight + 0.5f, midY}, {0.5f, halfY}, "Wall");
      wall({0, kFieldTop + 0.5f}, {halfX, 0.5f}, "Wall");
      wall({0, kFieldBottom - 0.5f}, {halfX, 0.5f}, "Wall Bottom");
      return;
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
