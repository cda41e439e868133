// The frame-cost scene: a level whose board is full of bricks, played by itself with volleys of
// many balls, so the drawing and the game logic can be measured under load. To have a whole
// volley in the air at once, the gun fires a ball every frame from the left corner at a shallow
// angle: the balls climb slowly, bouncing from wall to wall, and fall back as slowly. While the
// whole volley is up, bombs go off until the full board has broken, with every effect of the
// hits and breaks; then the level starts again.
#pragma once

#include <memory>

#include "platform/Component.h"

namespace rb {
class LevelSession;
}

namespace rb::app {

class StressDriver final : public Component {
  REBOUND_COMPONENT(StressDriver)

 public:
  static constexpr int kRows = 14;         // rows of bricks above the three empty ones
  static constexpr int kBrickLife = 10;    // five bombs break every brick
  static constexpr int kBombEvery = 30;    // frames between two bombs
  static constexpr float kCornerX = -4.f;  // where the gun fires from

  // Installs the generated level as the level data (the player's levels are not touched: the
  // scene runs on a memory store) and adds the driver to the loaded main scene.
  static StressDriver* AddToScene(int balls);

  int balls = 300;
  int Volleys() const { return volleys_; }
  // Balls of the gun flying now.
  int InFlight() const;

  StressDriver();
  StressDriver(const StressDriver& other);
  ~StressDriver() override;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<LevelSession> session_;
  int volleys_ = 0;
  int sinceBomb_ = 0;
};

}  // namespace rb::app
