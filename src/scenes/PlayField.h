// The play field of the main scene: camera, walls, the landing line, the line a brick must not
// cross, the board container, the gun with its guide lines and aiming hand, the shield of the
// shield powerup and the ball template. Nine unit columns at x -4..4; the top shown row lies at
// y 5, a row that comes down to y -3 touches the losing line and the next descent loses.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Physics2D.h"

namespace rb {

class Ball;
class Camera;
class ShieldController;
class GameLoader;
class Gun;

struct FieldLayers {
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Ball = 8;  // balls carry no collider; nothing casts against them
  static constexpr int Wall = 9;  // side and top walls, the landing line
  // What balls and the guide line reach: everything but balls and ignored colliders.
  static constexpr uint32_t kBallCollisionMask = ~(LayerBit(Ball) | LayerBit(IgnoreRaycast));
};

struct PlayFieldLayout {
  // The inner faces of the walls and the landing line, world units.
  static constexpr float Left = -4.5f;
  static constexpr float Right = 4.5f;
  static constexpr float Top = 6.f;
  static constexpr float Bottom = -6.f;
  // The losing line: under the lowest row that is still safe (the rules lose a level once a
  // brick comes down below y -3, the rows standing at whole numbers).
  static constexpr float LoseLine = -3.5f;
  static constexpr float WallThickness = 1.f;
  // The gun stands where a ball lands plus the landing lift.
  static constexpr float GunY = Bottom + 0.4f;
  // Column 0 at x -4, and the top shown row (matrix row 6) at local y 5.
  static constexpr float BoardOffsetX = -4.f;
  static constexpr float BoardOffsetY = -4.f;
  static constexpr float CameraSize = 10.f;  // half the visible height
  static constexpr float BallRadius = 0.2f;  // the smallest skin's radius
  static constexpr float GuideDotsPerUnit = 5.f;
};

struct PlayField {
  GameObject* root = nullptr;
  // What a camera shake moves: the rig holding the world camera and the UI camera.
  GameObject* cameraRig = nullptr;
  Camera* camera = nullptr;
  Camera* uiCamera = nullptr;  // draws the popup canvas; renders no world
  GameObject* boardContainer = nullptr;
  GameObject* wallBottom = nullptr;
  std::vector<GameObject*> walls;  // left, right, top
  Gun* gun = nullptr;
  GameObject* ballParent = nullptr;
  Ball* ballTemplate = nullptr;  // inactive; the pool copies it
  GameObject* loseLine = nullptr;
  ShieldController* shield = nullptr;  // hidden until the powerup raises it
};

// Builds the field under `parent` (a root when null) and registers the ball template with the
// brick template registry. Build under an inactive root, as a scene load does.
PlayField BuildPlayField(GameObject* parent = nullptr);

// Points the board builder at the field's container with the offsets the field expects.
void ConfigureBoardLoader(GameLoader& loader, const PlayField& field);

}  // namespace rb
