// The legs of every flying ball, moved in one pass a frame after the components' Update: a leg
// knows where it started, its velocity and how long it lasts, so a ball's place follows from the
// time it has flown. A leg that ends puts the ball on its end point and calls the ball back,
// which starts the next leg (or, for the glide to the gun after landing, comes to rest). Legs
// started during the pass fly from the next frame on, legs are advanced in the order they
// started, and time is game time, as a tween's would be.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Math.h"

namespace rb {

class Ball;
class Transform;

class BallFlight {
 public:
  // What a ball does when its leg ends: react to what it reached, or rest at the gun.
  enum class Arrival { Contact, AtRest };

  // A leg of `ball` from where it stands to `end` (world) over `duration` game seconds (at
  // once when not positive); replaces the leg it was flying.
  static void Start(Ball& ball, Vector3 end, float duration, Arrival arrival = Arrival::Contact);
  // The ball stops where it is; nothing is called.
  static void Stop(Ball& ball);
  static bool IsFlying(const Ball& ball);
  static size_t FlyingCount();

 private:
  friend class Ball;
  // A leg is kept in two parts: what the pass reads every frame, and what only its start, its
  // end and a read of the ball's place need. Both lists run in the order the legs started.
  struct Clock {
    Ball* ball = nullptr;  // null once the leg ended or was stopped
    Transform* transform = nullptr;
    double duration = 0;
    double flown = 0;
    bool laidOut = false;  // under a canvas, so its layout must follow it every frame
    bool told = false;     // the transform knows it moves and asks the leg when read
  };
  struct Path {
    Vector3 startLocal;     // in the parent's space, like the velocity
    Vector3 velocityLocal;  // per game second
    Vector3 end;            // world
    Arrival arrival = Arrival::Contact;
  };

  // The one flight, made on first use (it hooks itself into the frame loop).
  static BallFlight& Get() { return instance_ ? *instance_ : Make(); }
  static BallFlight& Make();
  BallFlight();
  void Advance();
  // Tells the ball's transform that the leg moved it.
  void Move(size_t leg);
  void Arrive(size_t leg);
  void Compact();
  // Where the leg has carried its ball by the last pass, in the parent's space.
  Vector3 PlaceOf(size_t leg) const;
  // The place of a ball the pass moved without writing it (see Transform::MovedBy).
  static Vector3 PlaceOf(const Ball& ball);
  // The ball's transform let go of its leg: the next frame's move must be told.
  static void Released(const Ball& ball);

  std::vector<Clock> clocks_;
  std::vector<Path> paths_;
  size_t ended_ = 0;  // entries without a ball
  static inline BallFlight* instance_ = nullptr;
};

}  // namespace rb
