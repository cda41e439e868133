/*
 * Leaves the scene on a press of btnHome or on Escape, through SceneLoader when it is initialised
 * and directly through SceneManager otherwise.
 */
#include "ui/SceneHomeButton.h"

#include "platform/SceneManager.h"
#include "platform/input/Input.h"
#include "ui/PopupHUD.h"
#include "ui/SceneLoader.h"

namespace rb {

void SceneHomeButton::Start() {
  if (ButtonBase* b = btnHome.get()) b->AddListener(this, &SceneHomeButton::GoHome, true);
}

void SceneHomeButton::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  // While a popup is open, Escape does not leave the scene.
  if (PopupHUD::HasInstance() && PopupHUD::Instance()->GetActiveFrameCount() > 0) return;
  GoHome();
}

void SceneHomeButton::GoHome() {
  // A repeated press would cancel the running load and start it over.
  if (leaving_) return;
  leaving_ = true;
  if (SceneLoader::Initialized())
    SceneLoader::Instance()->LoadGamePlayScene(LoadSceneType::LoadAsyn);
  else
    SceneManager::LoadScene(SceneIndex(SceneDefined::Index::Home));
}

}  // namespace rb
