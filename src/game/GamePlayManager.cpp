#include "game/GamePlayManager.h"

#include "game/PlayLinks.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

void GamePlayManager::Start() {
  ResourceManager* resources = ResourceManager::Instance();
  int levelUnlock = resources ? resources->PlayerInfo().LevelUnLock() : 0;
  if (levelUnlock > 0) {
    ActiveCanvas(true);
    return;
  }
  ActiveCanvas(false);
  if (PlayLinks::startPopup) PlayLinks::startPopup->ShowStartPopup();
}

void GamePlayManager::ActiveCanvas(bool isHome) {
  if (GameObject* ingame = ingameCanvas.get()) ingame->SetActive(!isHome);
  if (GameObject* home = homeCanvas.get()) home->SetActive(isHome);
  UpdateHomeFrame(isHome);
}

void GamePlayManager::UpdateHomeFrame(bool isHome) {
  if (!isHome) return;
  if (PlayLinks::gun) PlayLinks::gun->SetCanShoot(false);
  if (PlayLinks::homeNavigation) {
    PlayLinks::homeNavigation->SelectTab(0);
    PlayLinks::homeNavigation->SelectTab(2);
  }
}

}  // namespace rb
