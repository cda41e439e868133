/*
 * Plays a list of transitions as one, hanging the shared completion on a single member, which is
 * why Initialize must sort before Play.
 */
#include "ui/TweenAnimation.h"

#include <algorithm>

namespace rb {

void TweenAnimation::Initialize() {
  // Empty handles go first, because the comparator dereferences both sides.
  std::erase_if(transitions, [](const Handle<TweenTransition>& t) { return !t; });
  std::stable_sort(transitions.begin(), transitions.end(),
                   [](auto& a, auto& b) { return a->TotalTime() > b->TotalTime(); });
}

void TweenAnimation::ResetState() {
  for (auto& t : transitions)
    if (TweenTransition* tr = t.get()) tr->ResetState();
}

void TweenAnimation::Stop(std::function<void()> onComplete) {
  for (auto& t : transitions)
    if (TweenTransition* tr = t.get()) tr->Stop();
  if (onComplete) onComplete();
}

void TweenAnimation::Play(std::function<void()> onCompleted, bool) {
  for (auto& t : transitions)
    if (TweenTransition* tr = t.get()) tr->Stop();
  bool first = true;
  for (auto& t : transitions) {
    TweenTransition* tr = t.get();
    if (!tr) continue;
    // The first live transition carries the completion; after sorting, that is the longest.
    tr->Play(first ? std::move(onCompleted) : std::function<void()>{});
    first = false;
  }
  // Nothing was started, so the completion runs here.
  if (first && onCompleted) onCompleted();
}

}  // namespace rb
