/*
 * Runs the screen mask as a chain of tween callbacks: StartTransition claims the single running
 * slot, FadeIn raises the mask to opaque and calls the enter action, and FadeOut clears it and
 * calls the exit action. The flag transitionRunning links the ends of the chain. It is set at the
 * start and cleared after the exit action, so transitions do not overlap.
 */
#include "ui/Transition.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace rb {

void Transition::OnAwake() {
  if (!background) background = GetComponent<Image>();
  Image* mask = background.get();
  if (!mask) {
    Logs::LogError("Transition is Initialized but background image is NULL!");
    return;
  }
  mask->color = maskColor;
  mask->raycastTarget = true;  // the switch takes no presses
}

void Transition::StartTransition(Callback enter, Callback exit, float enterDelay, float exitDelay) {
  Image* mask = background.get();
  // A refused request is dropped, not queued: neither of its callbacks runs.
  if (transitionRunning || !mask) return;
  gameObject()->SetActive(true);
  mask->gameObject()->SetActive(true);
  transitionRunning = true;
  if (enterDelay <= 0) {
    FadeIn(std::move(enter), std::move(exit), exitDelay);
    return;
  }
  // Delayed steps hold a handle and check it, because the component may be destroyed before they
  // fire.
  Handle<Transition> self = this;
  Tweens::DelayedCall(enterDelay, [self, enter = std::move(enter), exit = std::move(exit),
                                   exitDelay]() mutable {
    if (Transition* t = self.get()) t->FadeIn(std::move(enter), std::move(exit), exitDelay);
  }).SetTarget(this);
}

void Transition::FadeIn(Callback enter, Callback exit, float exitDelay) {
  Image* mask = background.get();
  if (!mask) return;
  mask->color.a = 0;
  Handle<Transition> self = this;
  UiTweens::Fade(*mask, 1, fadeDuration)
      .SetEase(Ease::InOutQuad)
      .SetRealTime()
      .OnComplete([self, enter = std::move(enter), exit = std::move(exit), exitDelay]() mutable {
        // The mask is opaque here, so the enter action works unseen. It runs before the handle
        // check and may itself destroy this component.
        if (enter) enter();
        Transition* t = self.get();
        if (!t) return;
        Tweens::DelayedCall(exitDelay, [self, exit = std::move(exit)]() mutable {
          if (Transition* again = self.get()) again->FadeOut(std::move(exit));
        }).SetTarget(t);
      });
}

void Transition::FadeOut(Callback exit) {
  Image* mask = background.get();
  if (!mask) return;
  mask->color.a = 1;
  Handle<Transition> self = this;
  UiTweens::Fade(*mask, 0, fadeDuration)
      .SetEase(Ease::InOutQuad)
      .SetRealTime()
      .OnComplete([self, exit = std::move(exit)] {
        // The flag is still set during the exit action, so a transition requested inside it is
        // refused.
        if (exit) exit();
        if (Transition* t = self.get()) {
          t->transitionRunning = false;
          t->gameObject()->SetActive(false);
        }
      });
}

void DoTransition(const Component&, Transition::Callback enter, Transition::Callback exit,
                  float enterDelay, float exitDelay) {
  if (Transition* t = Transition::Instance())
    t->StartTransition(std::move(enter), std::move(exit), enterDelay, exitDelay);
}

}  // namespace rb
