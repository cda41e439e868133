/*
 * Maps the frame's show, hide, pause and resume to its four animation sets. Each step first resets
 * the sets that could still be running or have left elements in an end state, then plays its own.
 * An instant step, or one without a set, completes within the call.
 */
#include "ui/TweenFrame.h"

namespace rb {
namespace {

void Reset(const Handle<TweenAnimation>& a) {
  if (TweenAnimation* anim = a.get()) anim->ResetState();
}

// Plays `a` unless instant or absent; otherwise runs `done` at once.
void PlayOrRun(const Handle<TweenAnimation>& a, bool instant, Frame::Callback done) {
  TweenAnimation* anim = a.get();
  if (!instant && anim) {
    anim->Play(std::move(done), true);
  } else if (done) {
    done();
  }
}

}  // namespace

void TweenFrame::OnInitialize(HUDBase*) {
  for (auto* a : {&showAnimation, &hideAnimation, &pauseAnimation, &resumeAnimation})
    if (TweenAnimation* anim = a->get()) anim->Initialize();
}

void TweenFrame::OnShow(Callback onCompleted, bool instant) {
  Reset(hideAnimation);
  Reset(pauseAnimation);
  gameObject()->SetActive(true);
  PlayOrRun(showAnimation, instant, std::move(onCompleted));
}

void TweenFrame::OnHide(Callback onCompleted, bool instant) {
  Reset(showAnimation);
  Reset(resumeAnimation);
  TweenAnimation* anim = hideAnimation.get();
  if (!instant && anim) {
    // The completion may come after the frame is gone, so it holds a handle to the object. The
    // object stays active until the animation ends.
    Handle<GameObject> object = gameObject();
    anim->Play(
        [object, done = std::move(onCompleted)] {
          if (GameObject* g = object.get()) g->SetActive(false);
          if (done) done();
        },
        true);
  } else {
    gameObject()->SetActive(false);
    if (onCompleted) onCompleted();
  }
  // Runs in both cases, and does not wait for the hide animation.
  RunOneShotHide();
}

void TweenFrame::OnPause(Callback onCompleted, bool instant) {
  Reset(showAnimation);
  Reset(resumeAnimation);
  PlayOrRun(pauseAnimation, instant, std::move(onCompleted));
}

void TweenFrame::OnResume(Callback onCompleted, bool instant) {
  Reset(hideAnimation);
  Reset(pauseAnimation);
  PlayOrRun(resumeAnimation, instant, std::move(onCompleted));
}

}  // namespace rb
