#include "hud/LevelFlowLinks.h"

#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "ui/HUDManager.h"
#include "ui/PopupHUD.h"

namespace rb {

void LevelFlowLinks::Awake() {
  // A slot that is already held (a test's stand-in) keeps its holder.
  if (!PlayLinks::startPopup) PlayLinks::startPopup.Fill(this, this);
  if (!PlayLinks::revivePopup) PlayLinks::revivePopup.Fill(this, this);
  if (!RulesLinks::resultPopup) RulesLinks::resultPopup.Fill(this, this);
  if (!RulesLinks::userInput) RulesLinks::userInput.Fill(this, this);
}

void LevelFlowLinks::ShowStartPopup() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<StartLevelPopup>();
}

void LevelFlowLinks::ShowRevive() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<RevivePopup>();
}

void LevelFlowLinks::ShowResult(bool isWin) {
  if (!PopupHUD::HasInstance()) return;
  if (ResultPopup* popup = PopupHUD::Instance()->Show<ResultPopup>()) popup->InitData(isWin);
}

void LevelFlowLinks::SetUserInput(bool enabled) {
  HUDManager::IgnoreUserInput(!enabled);
}

}  // namespace rb
