// The laser beam effect of breakers, laser bricks and laser-marked bricks: beams from a brick to
// the walls, left and right, up and down, or all four. A brick whose beams still show restarts
// them instead of adding more.
#pragma once

#include <unordered_map>
#include <vector>

#include "game/RulesLinks.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class BlockTarget;
class LaserController;

class Laser : public Component {
  REBOUND_COMPONENT(Laser)

 public:
  using Direction = LaserDirection;

  // Beam templates, one per direction.
  Handle<LaserController> left;
  Handle<LaserController> right;
  Handle<LaserController> up;
  Handle<LaserController> down;
  int sizePool = 8;
  // The beams shown for each brick.
  std::unordered_map<const BlockTarget*, std::vector<Handle<LaserController>>>
      Square_Laser_References;

  // Beams of `direction` at world `position` for `brick`.
  void Active(Direction direction, Vector3 position, BlockTarget* brick);

 protected:
  void Start() override;
};

}  // namespace rb
