/*
 * Builds a level full of bricks and plays it without input. AddToScene installs the level data
 * first and then the driver, whose Start opens a LevelSession. From then on Update does one thing
 * a frame: settle a finished level, wait and bomb during a volley, or fire the next one.
 */
#include "StressDriver.h"

#include <cmath>
#include <string>

#include "DeveloperBomb.h"
#include "board/LoadResource.h"
#include "game/GamesSystem.h"
#include "platform/Debug.h"
#include "player/PrefData.h"
#include "scenes/LevelSession.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"

namespace rb::app {

// Defined here because the header only declares LevelSession, and destroying the unique_ptr needs
// the full type.
StressDriver::StressDriver() = default;
// Copies only the ball count; the session cannot be copied, so the copy begins without one and
// with zeroed counters.
StressDriver::StressDriver(const StressDriver& other) : Component(other), balls(other.balls) {}
StressDriver::~StressDriver() = default;

StressDriver* StressDriver::AddToScene(int balls) {
  auto data = std::make_shared<LoadResource>();
  std::string ids, values;
  const int rows = kRows + LoadResource::kEmptyBottomRows;
  // Both lists run row by row, the brick rows first and the empty ones last, and must stay equal
  // in length.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < LoadResource::kColumns; ++c) {
      const bool brick = r < kRows;
      if (!ids.empty()) {
        ids += ",";
        values += ",";
      }
      ids += brick ? "1" : "0";
      values += brick ? std::to_string(kBrickLife) : "0";
    }
  data->dataID = {ids};
  data->dataValue = {values};
  data->dataBallCount = {balls};
  LoadResource::SetInstance(data);

  GameObject* go = GameObject::Create("Stress Driver");
  // Inactive until balls is set, so the driver does not go live with the default 300.
  go->SetActive(false);
  auto* driver = go->AddComponent<StressDriver>();
  driver->balls = balls;
  go->SetActive(true);
  return driver;
}

void StressDriver::Start() {
  session_ = std::make_unique<LevelSession>();
  std::string error;
  if (!session_->Start(0, &error)) Debug::LogError("[Stress] cannot start: " + error);
}

void StressDriver::Update() {
  if (!session_) return;
  const LevelOutcome outcome = session_->Outcome();
  if (outcome == LevelOutcome::Revive) {  // no offer to take here: the loss goes through
    if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(1);
    if (GamesSystem* system = session_->system()) system->Lose();
    return;
  }
  if (outcome == LevelOutcome::Win || outcome == LevelOutcome::Loss) {
    session_->Start(0);
    return;
  }
  if (!session_->TurnOver()) {
    // The left test comes first, so only frames with the whole volley up are counted. After a shot
    // the counter stands at 30 and the first such frame makes it 31, which sets off a bomb at
    // once; the next follows 30 counted frames later.
    if (InFlight() >= balls && ++sinceBomb_ >= kBombEvery) {
      sinceBomb_ = 0;
      UseDeveloperBomb();
    }
    return;
  }
  Gun* gun = session_->gun();
  if (!gun) return;
  gun->shootPerSeconds = 0;  // one ball a frame
  gun->Target = {kCornerX, gun->Target.y};
  gun->ReloadShootCount(false);
  // 84 degrees off the vertical: the first wall is met a little above the landing line.
  const float angle = 84.f * Mathf::Deg2Rad;
  if (session_->Fire({std::sin(angle), std::cos(angle)})) ++volleys_;
  sinceBomb_ = kBombEvery;  // the first bomb as soon as the whole volley is up
}

int StressDriver::InFlight() const {
  Gun* gun = session_ ? session_->gun() : nullptr;
  if (!gun) return 0;
  int n = 0;
  // A handle may no longer lead to a ball, so each is tested before its state is read.
  for (const auto& handle : gun->listBall)
    if (Ball* ball = handle.get()) n += ball->State() == BallState::Moving;
  return n;
}

}  // namespace rb::app
