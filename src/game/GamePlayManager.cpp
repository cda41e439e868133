#include "game/GamePlayManager.h"

#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayLinks.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

void GamePlayManager::Start() {
  if (canvasChosen_) return;
  ResourceManager* resources = ResourceManager::Instance();
  int levelUnlock = resources ? resources->PlayerInfo().LevelUnLock() : 0;
  // Until the level flow brings the start popup there is nothing to show a new player but home.
  if (levelUnlock > 0 || !PlayLinks::startPopup.IsFilled()) {
    ActiveCanvas(true);
    return;
  }
  ActiveCanvas(false);
  // Back from the sort puzzle its mode is still set, which has no rules here, and the start
  // popup would start nothing: level 1 takes the level rules.
  if (GamesSystem::Initialized() && !GamesSystem::Instance()->gameController()) {
    IngameData::currentGameMode = GameMode::Normal;
    GamesSystem::Instance()->ChangeGameMode();
  }
  PlayLinks::startPopup.Call(&IStartPopup::ShowStartPopup);
}

void GamePlayManager::ActiveCanvas(bool isHome) {
  // Home already shown (a start popup opened from the level list closes over it): the player
  // stays on the tab they were on.
  const GameObject* shownHome = homeCanvas.get();
  const bool stayingHome = isHome && canvasChosen_ && shownHome && shownHome->activeSelf() &&
                           !(ingameCanvas.get() && ingameCanvas->activeSelf());
  canvasChosen_ = true;
  if (GameObject* ingame = ingameCanvas.get()) ingame->SetActive(!isHome);
  if (GameObject* home = homeCanvas.get()) home->SetActive(isHome);
  if (isHome) ComeHome(!stayingHome);
}

void GamePlayManager::UpdateHomeFrame(bool isHome) {
  if (isHome) ComeHome(true);
}

void GamePlayManager::ComeHome(bool toHomeTab) {
  // Home ends the play in progress: no turn of it may end in a result or a revive offer.
  if (GamesSystem::Initialized()) GamesSystem::Instance()->EndPlay();
  PlayLinks::gun.Call(&IGunControl::SetCanShoot, false);
  if (!toHomeTab) return;
  PlayLinks::homeNavigation.Call(&IHomeNavigation::SelectTab, 0);
  PlayLinks::homeNavigation.Call(&IHomeNavigation::SelectTab, 2);
}

}  // namespace rb
