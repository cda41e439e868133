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
  legs_.reserve(256);
  World::AddHook(FramePhase::AfterUpdate, [] { Get().Advance(); });
  // Balls are destroyed with the world before this runs, and stop their legs as they go.
  World::AddHook(FramePhase::Reset, [] {
    BallFlight& flight = Get();
    for (Leg& leg : flight.legs_)
      if (leg.ball) leg.ball->legIndex_ = -1;
    flight.legs_.clear();
    flight.ended_ = 0;
  });
}

void BallFlight::Start(Ball& ball, Vector3 end, float duration, Arrival arrival) {
  BallFlight& flight = Get();
  Stop(ball);
  Transform& transform = ball.transform();
  const GameObject* parent = ball.gameObject()->parent();
  Leg leg;
  leg.ball = &ball;
  leg.transform = &transform;
  leg.end = end;
  leg.arrival = arrival;
  leg.duration = duration > 0 ? duration : 0;  // false for NaN too
  leg.startLocal = transform.localPosition();
  leg.laidOut = ball.gameObject()->UnderCanvas();
  if (leg.duration > 0) {
    Vector3 endLocal = parent ? parent->transform().InverseTransformPoint(end) : end;
    endLocal.z = leg.startLocal.z;
    leg.velocityLocal = (endLocal - leg.startLocal) / static_cast<float>(leg.duration);
  }
  ball.legIndex_ = static_cast<int>(flight.legs_.size());
  flight.legs_.push_back(leg);
}

void BallFlight::Stop(Ball& ball) {
  if (!IsFlying(ball)) return;
  BallFlight& flight = Get();
  flight.legs_[ball.legIndex_].ball = nullptr;
  ball.legIndex_ = -1;
  ++flight.ended_;
}

bool BallFlight::IsFlying(const Ball& ball) {
  const BallFlight& flight = Get();
  const int i = ball.legIndex_;
  return i >= 0 && static_cast<size_t>(i) < flight.legs_.size() && flight.legs_[i].ball == &ball;
}

size_t BallFlight::FlyingCount() {
  const BallFlight& flight = Get();
  return flight.legs_.size() - flight.ended_;
}

void BallFlight::Advance() {
  const double dt = Time::deltaTime();
  if (dt > 0) {
    // Legs that start while this pass runs (the next leg of a ball that just arrived) are
    // appended behind it and fly from the next frame.
    const size_t count = legs_.size();
    for (size_t i = 0; i < count; ++i) {
      Leg& leg = legs_[i];
      if (!leg.ball) continue;
      leg.flown += dt;
      if (leg.flown < leg.duration) {
        const Vector3 at = leg.startLocal + leg.velocityLocal * static_cast<float>(leg.flown);
        if (leg.laidOut) {
          leg.transform->SetLocalPosition(at);
        } else {
          leg.transform->SetUnlaidLocalPosition(at);
        }
        continue;
      }
      Ball* ball = leg.ball;
      const Vector3 end = leg.end;
      const Arrival arrival = leg.arrival;
      leg.ball = nullptr;  // `leg` may move: the callback below can start legs
      ball->legIndex_ = -1;
      ++ended_;
      ball->transform().SetPosition(end);
      if (arrival == Arrival::Contact) {
        ball->OnDoMoveComplete();
      } else {
        ball->OnGlideEnd();
      }
    }
  }
  Compact();
}

void BallFlight::Compact() {
  // Ended legs are skipped until they make up a quarter of the list: moving the rest up on
  // every landing would cost more than the pass.
  if (ended_ == 0 || ended_ * 4 < legs_.size()) return;
  size_t kept = 0;
  for (size_t i = 0; i < legs_.size(); ++i) {
    if (!legs_[i].ball) continue;
    if (kept != i) {
      legs_[kept] = legs_[i];
      legs_[kept].ball->legIndex_ = static_cast<int>(kept);
    }
    ++kept;
  }
  legs_.resize(kept);
  ended_ = 0;
}

}  // namespace rb
