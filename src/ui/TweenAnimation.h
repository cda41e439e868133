// One animation set of a frame (its show, hide, pause or resume): the per-element transitions
// that play together. The completion runs when the longest one ends.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "ui/TweenTransition.h"

namespace rb {

class TweenAnimation : public Component {
  REBOUND_COMPONENT(TweenAnimation)

 public:
  std::vector<Handle<TweenTransition>> transitions;

  // Sorts the transitions by total time (delay + duration), longest first.
  void Initialize();
  // Stops every transition and puts its element back into its start state.
  void ResetState();
  // Stops every transition, then runs `onComplete`.
  void Stop(std::function<void()> onComplete = {});
  // Starts every transition from its start; `onCompleted` runs when the longest ends (at once
  // with no transitions).
  void Play(std::function<void()> onCompleted, bool restart = true);
};

}  // namespace rb
