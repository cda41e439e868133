#include "sort/SortNavigation.h"

#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "ui/PopupHUD.h"
#include "ui/SceneLoader.h"

namespace rb::SortNavigation {

void GoHome() {
  Time::SetTimeScale(1);
  if (SceneLoader::Initialized()) {
    SceneLoader::Instance()->LoadGamePlayScene(LoadSceneType::LoadAsyn);
    return;
  }
  // A scene built without the interface layer (a test of the sort scene alone): straight in.
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
  SceneManager::LoadScene(SceneIndex(SceneDefined::Index::GamePlay));
}

}  // namespace rb::SortNavigation
