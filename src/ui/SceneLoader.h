// Switches scenes. The background form fades a cover over the screen, shows the loading
// background with its caption, loads the scene behind it (keeping the background up for at least
// `duration` once the scene is ready), then lets input in again. The loader survives scene loads;
// at most one background load runs, and a new one cancels the old, callbacks included.
#pragma once

#include <functional>
#include <string>

#include "core/SingletonBind.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/NodeBinder.h"
#include "ui/SceneDefined.h"

namespace rb {

class SceneLoader : public SingletonBindAlive<SceneLoader>, public IBindsNodes {
  REBOUND_COMPONENT(SceneLoader)

 public:
  using Callback = std::function<void()>;
  static constexpr float kFadeTime = 0.15f;  // each way of the cover, real seconds
  static constexpr const char* kDefaultContent = "Loading...";

  Handle<Image> fade;             // the full-screen cover whose alpha is animated
  Handle<GameObject> background;  // shown while a scene loads
  Handle<Image> logoIcon;
  Handle<Text> loadingContent;
  float duration = 0.1f;  // least real seconds the background stays up once the scene is ready
  RoutineHandle loading;  // the running background load

  void LoadHomeScene(LoadSceneType type);
  void LoadLogoScene(LoadSceneType type);
  // Hides every popup first.
  void LoadGamePlayScene(LoadSceneType type, Callback onFadeIn = {}, Callback onFadeOut = {});
  // Hides every popup first.
  void LoadSortBrickScene(LoadSceneType type, Callback onFadeIn = {});

  // The background load: `onFadeIn` runs once the cover has hidden the old scene, `onFadeOut`
  // after the new scene is in (for the main scene with `preLoad`, after its pools are warmed).
  void LoadSceneAsyn(int sceneIndex, float minimumTime, Callback onFadeIn = {},
                     Callback onFadeOut = {}, const std::string& content = kDefaultContent,
                     bool preLoad = true);
  void LoadSceneAsyn(int sceneIndex, Callback onFadeIn = {}, Callback onFadeOut = {},
                     const std::string& content = kDefaultContent, bool preLoad = true);
  // The same by the scene's registered name; an unknown name is logged and loads nothing.
  void LoadSceneAsyn(const std::string& sceneName, Callback onFadeIn = {}, Callback onFadeOut = {},
                     const std::string& content = kDefaultContent, bool preLoad = true);

  void SetLoadingContent(const std::string& text);
  void SetBackgroundState(bool show);
  bool IsLoading() const { return loading.IsRunning(); }

  void BindFields(NodeBinder& b) override;

 protected:
  void OnAwake() override;

 private:
  Routine LoadRoutine(int sceneIndex, float minimumTime, Callback onFadeIn, Callback end,
                      std::string content);
  // Fades the cover to `end` from where it stands, linearly over `seconds` of real time.
  void FadeCover(float end, float seconds, Callback onComplete);
  bool backgroundShown_ = false;
};

}  // namespace rb
