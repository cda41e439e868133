#include "shooting/BallFlight.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "shooting/Ball.h"

namespace rb {

BallFlight& BallFlight::Make() {
  static BallFlight flight;
  instance_ = &flight;
  return flight;
}

BallFlight::BallFlight() {
  clocks_.reserve(256);
  paths_.reserve(256);
  World::AddHook(FramePhase::AfterUpdate, [] { Get().Advance(); });
  // Balls are destroyed with the world before this runs, and stop their legs as they go.
  World::AddHook(FramePhase::Reset, [] {
    BallFlight& flight = Get();
    for (const Clock& clock : flight.clocks_)
      if (clock.ball) {
        clock.transform->SettleMove();
        clock.ball->legIndex_ = -1;
      }
    flight.clocks_.clear();
    flight.paths_.clear();
    flight.ended_ = 0;
  });
}

void BallFlight::Start(Ball& ball, Vector3 end, float duration, Arrival arrival) {
  BallFlight& flight = Get();
  Stop(ball);
  Transform& transform = ball.transform();
  const GameObject* parent = ball.gameObject()->parent();
  Clock clock;
  clock.ball = &ball;
  clock.transform = &transform;
  clock.duration = duration > 0 ? duration : 0;  // false for NaN too
  clock.laidOut = ball.gameObject()->UnderCanvas();
  Path path;
  path.end = end;
  path.arrival = arrival;
  path.startLocal = transform.localPosition();
  if (clock.duration > 0) {
    Vector3 endLocal = parent ? parent->transform().InverseTransformPoint(end) : end;
    endLocal.z = path.startLocal.z;
    path.velocityLocal = (endLocal - path.startLocal) / static_cast<float>(clock.duration);
  }
  ball.legIndex_ = static_cast<int>(flight.clocks_.size());
  flight.clocks_.push_back(clock);
  flight.paths_.push_back(path);
}

void BallFlight::Stop(Ball& ball) {
  // Most calls find the ball between legs: its leg just ended.
  if (ball.legIndex_ < 0 || !IsFlying(ball)) return;
  BallFlight& flight = Get();
  Clock& clock = flight.clocks_[ball.legIndex_];
  clock.transform->SettleMove();  // the leg that knows the ball's place goes
  clock.ball = nullptr;
  ball.legIndex_ = -1;
  ++flight.ended_;
}

bool BallFlight::IsFlying(const Ball& ball) {
  const BallFlight& flight = Get();
  const int i = ball.legIndex_;
  return i >= 0 && static_cast<size_t>(i) < flight.clocks_.size() &&
         flight.clocks_[i].ball == &ball;
}

size_t BallFlight::FlyingCount() {
  const BallFlight& flight = Get();
  return flight.clocks_.size() - flight.ended_;
}

Vector3 BallFlight::PlaceOf(size_t leg) const {
  const Path& path = paths_[leg];
  return path.startLocal + path.velocityLocal * static_cast<float>(clocks_[leg].flown);
}

Vector3 BallFlight::PlaceOf(const Ball& ball) {
  return Get().PlaceOf(static_cast<size_t>(ball.legIndex_));
}

void BallFlight::Released(const Ball& ball) {
  // A ball between legs is written at the end of its leg: nothing to tell then.
  if (IsFlying(ball)) Get().clocks_[ball.legIndex_].told = false;
}

void BallFlight::Advance() {
  const double dt = Time::deltaTime();
  if (dt > 0) {
    // Legs that start while this pass runs (the next leg of a ball that just arrived) are
    // appended behind it and fly from the next frame.
    const size_t count = clocks_.size();
    for (size_t i = 0; i < count; ++i) {
      Clock& clock = clocks_[i];
      if (!clock.ball) continue;
      clock.flown += dt;
      if (clock.flown < clock.duration) {
        // A transform that was told asks the leg when it is read: nothing to do until then.
        if (!clock.told) Move(i);
        continue;
      }
      Arrive(i);
    }
  }
  Compact();
}

void BallFlight::Move(size_t leg) {
  Clock& clock = clocks_[leg];
  if (clock.laidOut) {
    clock.transform->SetLocalPosition(PlaceOf(leg));
    return;
  }
  // Only a read needs the ball's place: its transform asks the ball, which asks the leg.
  clock.transform->MovedBy(*clock.ball);
  clock.told = true;
}

void BallFlight::Arrive(size_t leg) {
  Ball* ball = clocks_[leg].ball;
  const Path path = paths_[leg];  // the lists may grow: the callback below can start legs
  clocks_[leg].ball = nullptr;
  ball->legIndex_ = -1;
  ++ended_;
  ball->transform().SetPosition(path.end);
  if (path.arrival == Arrival::Contact) {
    ball->OnDoMoveComplete();
  } else {
    ball->OnGlideEnd();
  }
}

void BallFlight::Compact() {
  // Ended legs are skipped until they make up a quarter of the list: moving the rest up on
  // every landing would cost more than the pass.
  if (ended_ == 0 || ended_ * 4 < clocks_.size()) return;
  size_t kept = 0;
  for (size_t i = 0; i < clocks_.size(); ++i) {
    if (!clocks_[i].ball) continue;
    if (kept != i) {
      clocks_[kept] = clocks_[i];
      paths_[kept] = paths_[i];
      clocks_[kept].ball->legIndex_ = static_cast<int>(kept);
    }
    ++kept;
  }
  clocks_.resize(kept);
  paths_.resize(kept);
  ended_ = 0;
}

}  // namespace rb
