// The particles of a brick breaking: taken from the pool where the brick was, played, and given
// back when their time is up.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class ParticleSystem;

class BreakBlockEffect : public Component {
  REBOUND_COMPONENT(BreakBlockEffect)

 public:
  Handle<ParticleSystem> effect;  // the particle template
  float timeLife = 0.7f;          // seconds of game time a break's particles live
  int numberPreload = 12;
  bool coundownable = true;  // false: the particles stay until the next break replaces them
  Handle<ParticleSystem> effectClone;

  void PreloadIngame();
  // Plays the particles at local `position` inside `container`; a break that is still playing
  // goes back to the pool first.
  void PlayEffect(GameObject* container, Vector3 position);
  // Starts the countdown again.
  void StartAutoDestroy();
  // Gives the playing particles back now.
  void ReturnEffect();

 private:
  // The countdown runs as a game-time tween, so it goes on once the brick is hidden.
  TweenHandle timer;
};

}  // namespace rb
