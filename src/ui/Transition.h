// The full-screen colour transition: a mask fades in, the enter action runs behind it (the next
// scene loads), then the mask fades out. It is made from its template the first time it is asked
// for and survives scene loads, so the mask covers the switch.
#pragma once

#include <functional>

#include "core/SingletonResource.h"
#include "platform/ui/Image.h"

namespace rb {

class Transition : public SingletonResourceAlive<Transition> {
  REBOUND_COMPONENT(Transition)

 public:
  using Callback = std::function<void()>;

  Color maskColor{0, 0, 0, 1};
  float fadeDuration = 0.3f;  // each way, real seconds
  Handle<Image> background;   // the mask; unset: the image on this object
  bool transitionRunning = false;

  // After `enterDelay` real seconds the mask fades in and `enter` runs; `exitDelay` seconds
  // later it fades out and `exit` runs. Does nothing while a transition runs or without a mask.
  void StartTransition(Callback enter, Callback exit = {}, float enterDelay = 0,
                       float exitDelay = 0);

 protected:
  void OnAwake() override;

 private:
  void FadeIn(Callback enter, Callback exit, float exitDelay);
  void FadeOut(Callback exit);
};

// The component extension: StartTransition on the singleton.
void DoTransition(const Component& caller, Transition::Callback enter,
                  Transition::Callback exit = {}, float enterDelay = 0, float exitDelay = 0);

}  // namespace rb
