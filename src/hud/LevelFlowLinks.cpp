/*
 * Connects the slots of the rules and the home screen to the popups and systems that answer them.
 * Awake offers this object for each slot, and later calls through those slots open a popup, change
 * the mode or start a play. Where a manager does not exist yet, its step is skipped.
 */
#include "hud/LevelFlowLinks.h"

#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/HUDManager.h"
#include "ui/PopupHUD.h"

namespace rb {

void LevelFlowLinks::Awake() {
  // A slot that is already held (a test's stand-in) keeps its holder.
  if (!PlayLinks::startPopup) PlayLinks::startPopup.Fill(this, this);
  if (!PlayLinks::revivePopup) PlayLinks::revivePopup.Fill(this, this);
  if (!RulesLinks::resultPopup) RulesLinks::resultPopup.Fill(this, this);
  if (!RulesLinks::userInput) RulesLinks::userInput.Fill(this, this);
  if (!HomeLinks::levelPlay) HomeLinks::levelPlay.Fill(this, this);
}

void LevelFlowLinks::PlayClassic() {
  if (GamesSystem::Initialized()) GamesSystem::Instance()->ChangeGameMode();
}

// The mode is set before the games system is told to change, and the level is stored before the
// start popup is asked for.
void LevelFlowLinks::SelectLevel(int level) {
  IngameData::currentGameMode = GameMode::Normal;
  if (GamesSystem::Initialized()) GamesSystem::Instance()->ChangeGameMode();
  if (ResourceManager* resources = ResourceManager::instance())
    resources->PlayerInfo().SetCurrentLevel(level);
  HomeLinks::OpenLevelStart();
}

void LevelFlowLinks::StartClassic() {
  IngameData::currentGameMode = GameMode::Classic;
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  // Comes last, once the mode is set, the popups are hidden and the canvas is switched.
  HomeLinks::levelPlay.Call(&ILevelPlay::PlayClassic);
}

void LevelFlowLinks::ShowStartPopup() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<StartLevelPopup>();
}

void LevelFlowLinks::ShowRevive() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<RevivePopup>();
}

void LevelFlowLinks::ShowResult(bool isWin) {
  if (!PopupHUD::HasInstance()) return;
  // The popup gets its outcome only after Show has returned it.
  if (ResultPopup* popup = PopupHUD::Instance()->Show<ResultPopup>()) popup->InitData(isWin);
}

void LevelFlowLinks::SetUserInput(bool enabled) {
  // The meaning flips here: enabled input means ignoring is off.
  HUDManager::IgnoreUserInput(!enabled);
}

}  // namespace rb
