/*
 * Loads scenes either at once or through a coroutine that hides the switch. The public loaders
 * choose a scene index and callbacks, and the background ones all end in the LoadSceneAsyn
 * overload that takes a minimum time, which stops a running load and starts LoadRoutine. The
 * routine blocks input, fades the cover in and out around the appearance of the background, loads
 * the scene, then runs the end callback and gives input back. The handle in loading ties these
 * together, as it is what a later load stops.
 */
#include "ui/SceneLoader.h"

#include <memory>

#include "board/TemplateCached.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/Debug.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "ui/FrameReport.h"
#include "ui/HUDManager.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {

void HideAllPopups() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
}

}  // namespace

void SceneLoader::BindFields(NodeBinder& b) {
  b.Optional("fade", fade)
      .Optional("background", background)
      .Optional("logoIcon", logoIcon)
      .Optional("loadingContent", loadingContent);
}

void SceneLoader::OnAwake() {
  if (Image* cover = fade.get()) {
    cover->color.a = 0;
    // The cover never takes pointer events; during a load, input is held back by
    // HUDManager::IgnoreUserInput instead.
    cover->raycastTarget = false;
  }
  if (GameObject* bg = background.get()) bg->SetActive(false);
}

void SceneLoader::LoadHomeScene(LoadSceneType type) {
  if (type == LoadSceneType::LoadNormal) {
    SceneManager::LoadScene(SceneIndex(SceneDefined::Index::Home));
    return;
  }
  // OnLoadHomeScene is dispatched only by the background load, once the scene is in; the
  // LoadNormal path above sends no event.
  LoadSceneAsyn(SceneIndex(SceneDefined::Index::Home), {},
                [] { EventDispatcher::Instance().Dispatch(EventKey::OnLoadHomeScene); });
}

void SceneLoader::LoadLogoScene(LoadSceneType type) {
  if (type == LoadSceneType::LoadNormal) {
    SceneManager::LoadScene(SceneIndex(SceneDefined::Index::Logo));
    return;
  }
  LoadSceneAsyn(SceneIndex(SceneDefined::Index::Logo));
}

void SceneLoader::LoadGamePlayScene(LoadSceneType type, Callback onFadeIn, Callback onFadeOut) {
  HideAllPopups();
  // The direct load ignores both callbacks; they run only with the background load.
  if (type == LoadSceneType::LoadNormal) {
    SceneManager::LoadScene(SceneIndex(SceneDefined::Index::GamePlay));
    return;
  }
  LoadSceneAsyn(SceneIndex(SceneDefined::Index::GamePlay), std::move(onFadeIn),
                std::move(onFadeOut));
}

void SceneLoader::LoadSortBrickScene(LoadSceneType type, Callback onFadeIn) {
  HideAllPopups();
  if (type == LoadSceneType::LoadNormal) {
    SceneManager::LoadScene(SceneIndex(SceneDefined::Index::SortBrick));
    return;
  }
  LoadSceneAsyn(SceneIndex(SceneDefined::Index::SortBrick), std::move(onFadeIn));
}

void SceneLoader::LoadSceneAsyn(int sceneIndex, Callback onFadeIn, Callback onFadeOut,
                                const std::string& content, bool preLoad) {
  LoadSceneAsyn(sceneIndex, duration, std::move(onFadeIn), std::move(onFadeOut), content, preLoad);
}

void SceneLoader::LoadSceneAsyn(const std::string& sceneName, Callback onFadeIn, Callback onFadeOut,
                                const std::string& content, bool preLoad) {
  const int index = SceneManager::IndexOf(sceneName);
  if (index < 0) {
    Debug::LogError("[SceneLoader] no scene is called \"" + sceneName + "\"; nothing loads");
    return;
  }
  LoadSceneAsyn(index, duration, std::move(onFadeIn), std::move(onFadeOut), content, preLoad);
}

void SceneLoader::LoadSceneAsyn(int sceneIndex, float minimumTime, Callback onFadeIn,
                                Callback onFadeOut, const std::string& content, bool preLoad) {
  // A load under way stops here: none of its remaining steps run, and the new load gives input
  // back at its own end.
  if (loading.IsRunning()) StopCoroutine(loading);
  Callback end = std::move(onFadeOut);
  // The pools are warmed before the caller's callback, so that callback can already count on them.
  // Other scenes, or preLoad false, keep the callback as it is.
  if (sceneIndex == SceneIndex(SceneDefined::Index::GamePlay) && preLoad) {
    end = [then = std::move(end)] {
      TemplateCached::Instance()->Preload();
      if (then) then();
    };
  }
  loading = StartCoroutine(
      LoadRoutine(sceneIndex, minimumTime, std::move(onFadeIn), std::move(end), content));
}

void SceneLoader::FadeCover(float end, float seconds, Callback onComplete) {
  Image* cover = fade.get();
  if (!cover) {
    // Without a cover the fade counts as finished at once; LoadRoutine waits for this callback and
    // would otherwise never go on.
    if (onComplete) onComplete();
    return;
  }
  // An earlier fade, perhaps from a stopped load, would go on changing the same alpha against the
  // new one.
  Tweens::Kill(cover);
  UiTweens::Fade(*cover, end, seconds)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .OnComplete(std::move(onComplete));
}

// The content is taken by value because the coroutine uses it after suspending, when a string
// referred to by the caller may be gone.
Routine SceneLoader::LoadRoutine(int sceneIndex, float minimumTime, Callback onFadeIn, Callback end,
                                 std::string content) {
  HUDManager::IgnoreUserInput(true);
  // Shared with the fade callbacks, which may outlive a stopped routine.
  auto faded = std::make_shared<bool>(false);
  FadeCover(1, kFadeTime, [faded] { *faded = true; });
  while (!*faded) co_await NextFrame{};

  // The cover is opaque here, so the background and caption appear unseen and onFadeIn can change
  // the old scene out of sight.
  SetBackgroundState(true);
  SetLoadingContent(content);
  if (onFadeIn) onFadeIn();
  *faded = false;
  // This fade reveals the background, not the new scene. The flag is cleared first because,
  // without a cover, FadeCover sets it before returning.
  FadeCover(0, kFadeTime, [faded] { *faded = true; });
  while (!*faded) co_await NextFrame{};

  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(sceneIndex);
  // Holds the loaded scene back until the minimum time has passed; the loop below permits
  // activation.
  op->allowSceneActivation = false;
  // Real time: a load started while play is paused must still end.
  float elapsed = 0;
  while (!op->isDone()) {
    if (op->progress() >= 0.9f) {
      // Only the remainder is waited for: with a minimum of 0.1 and 0.04 already spent loading, it
      // waits 0.06. Raising elapsed to the minimum afterwards keeps later passes from waiting
      // again while activation finishes.
      if (minimumTime > elapsed) co_await WaitForSecondsRealtime{minimumTime - elapsed};
      elapsed = std::max(elapsed, minimumTime);
      op->allowSceneActivation = true;
      co_await NextFrame{};
      continue;
    }
    elapsed += Time::unscaledDeltaTime();
    co_await NextFrame{};
  }

  SetBackgroundState(false);
  // The callback runs with the background already hidden but input still ignored, so the player
  // cannot act before it has finished.
  if (end) end();
  HUDManager::IgnoreUserInput(false);
  loading = {};
}

void SceneLoader::SetLoadingContent(const std::string& text) {
  if (Text* caption = loadingContent.get()) caption->text = text;
}

void SceneLoader::SetBackgroundState(bool show) {
  GameObject* bg = background.get();
  if (!bg) return;
  bg->SetActive(show);
  // The object is set active or inactive on each call, but FrameReport hears only of changes; a
  // load that replaces another while the background is up does not report it twice.
  if (show == backgroundShown_) return;
  backgroundShown_ = show;
  FrameReport::PlainScreen("SceneLoader", show);
}

}  // namespace rb
