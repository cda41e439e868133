/*
 * Plays the logo's entrance and then moves to the next scene. With an image, the end of its fade
 * starts the transition, whose callback loads the scene; without one, a timed coroutine loads it.
 * The screen report opened in Start is closed in OnDestroy.
 */
#include "ui/LogoScene.h"

#include "core/Logs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "ui/FrameReport.h"
#include "ui/SceneDefined.h"
#include "ui/SceneLoader.h"
#include "ui/Transition.h"

namespace rb {
namespace {

// The next scene behind the loader's cover when there is a loader, else at once.
void LoadScene(int index) {
  // Initialized is tested first, so Instance is not called without a loader.
  if (SceneLoader* loader = SceneLoader::Initialized() ? SceneLoader::Instance() : nullptr) {
    if (index == SceneIndex(SceneDefined::Index::Home))
      loader->LoadHomeScene(LoadSceneType::LoadAsyn);
    else
      loader->LoadSceneAsyn(index);
    return;
  }
  SceneManager::LoadScene(index);
}

}  // namespace

void LogoScene::Awake() {
  // The logo's tweens do not ask for real time, so a time scale left at 0 would stall them.
  Time::SetTimeScale(1);
}

void LogoScene::Start() {
  FrameReport::PlainScreen("LogoScene", true);
  // OnDestroy can come without Start having run; the flag keeps the closing report paired with an
  // opening one.
  reported_ = true;
  Image* logo = GetComponent<Image>();
  if (!logo) {
    Logs::LogError("Add for me the image logo please :)");
    StartCoroutine(LoadAfter(duration));
    return;
  }
  logo->color.a = kStartAlpha;
  transform().SetLocalScale({1, 1, 1});
  Tweens::Scale(transform(), kEndScale, duration);
  if (Text* t = title.get()) {
    t->color.a = kStartAlpha;
    UiTweens::Fade(*t, 1, duration);
  }
  Handle<LogoScene> self = this;
  UiTweens::Fade(*logo, 1, duration).OnComplete([self] {
    if (LogoScene* s = self.get()) s->MoveOn();
  });
}

void LogoScene::MoveOn() {
  // Copied by value so the transition's callback does not need this component, which may be gone
  // by then.
  const int next = nextSceneIndex;
  DoTransition(
      *this, [next] { LoadScene(next); }, {}, 0, kExitDelay);
}

// Waits in real seconds, then loads directly, with no transition or loader cover.
Routine LogoScene::LoadAfter(float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  SceneManager::LoadScene(nextSceneIndex);
}

void LogoScene::OnDestroy() {
  if (reported_) FrameReport::PlainScreen("LogoScene", false);
}

}  // namespace rb
