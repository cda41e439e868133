#include "sort/SortNavigation.h"

#include "game/GamePlayManager.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "ui/PopupHUD.h"

namespace rb::SortNavigation {
namespace {

constexpr int kGameScene = 1;  // the home screen and level play

}  // namespace

void GoHome() {
  Time::SetTimeScale(1);
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
  // A background load until the scene loader with its cover is in the game.
  auto load = SceneManager::LoadSceneAsync(kGameScene);
  load->completed = [] {
    if (GamePlayManager* manager = World::FindObjectOfType<GamePlayManager>())
      manager->ActiveCanvas(true);
  };
}

}  // namespace rb::SortNavigation
