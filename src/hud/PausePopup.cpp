/*
 * Lets the player leave a paused level in one of four ways. Resume and close restore the time
 * scale and hide the popup, while the ball screen takes the popup's place and hands control back
 * through a callback. Home and restart first ask a question on the in-level layer and change
 * nothing until the callback for "Yes" runs. These callbacks run later than the call that made
 * them, so they hold handles and look each object up again.
 */
#include "hud/PausePopup.h"

#include "board/GameLoader.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "hud/CombatPanel.h"
#include "hud/HudLinks.h"
#include "hud/StartLevelPopup.h"
#include "platform/Time.h"
#include "player/DataTurnPlayGame.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/IngameHUD.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {

// Puts IDBallTry back to -1, as ResultPopup::OnShow also does, so a value set during this play
// does not reach the next one.
void ForgetTriedBall() {
  if (ResourceManager* resources = ResourceManager::instance())
    resources->DataTurnPlayGame().IDBallTry = -1;
}

}  // namespace

void PausePopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("onClose", onClose)
      .Bind("levelText", levelText)
      .Bind("openShopBall", openShopBall)
      .Bind("resumeButton", resumeButton)
      .Bind("homeButton", homeButton)
      .Bind("replayButton", replayButton);
}

void PausePopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = onClose.get()) b->AddListener(this, &PausePopup::OnClose, true);
  if (ButtonBase* b = resumeButton.get()) b->AddListener(this, &PausePopup::OnResume, true);
  if (ButtonBase* b = openShopBall.get()) b->AddListener(this, &PausePopup::OpenShopBall, true);
  if (ButtonBase* b = homeButton.get()) b->AddListener(this, &PausePopup::OnHome, true);
  if (ButtonBase* b = replayButton.get()) b->AddListener(this, &PausePopup::OnReplay, true);
}

void PausePopup::OnShow(Callback onCompleted, bool instant) {
  TweenFrame::OnShow(std::move(onCompleted), instant);
  UpdateUI();
}

// Clevel counts from 0, so a stored 4 reads "Level 5". Without a resource manager the text falls
// back to "Level 1".
void PausePopup::UpdateUI() {
  Text* t = levelText.get();
  if (!t) return;
  if (IngameData::currentGameMode == GameMode::Classic) {
    t->text = "Classic";
    return;
  }
  ResourceManager* resources = ResourceManager::instance();
  t->text = "Level " + std::to_string((resources ? resources->PlayerInfo().Clevel() : 0) + 1);
}

// The time scale returns to 1 even if the popup is no longer active; only the hide depends on
// that.
void PausePopup::OnResume() {
  Time::SetTimeScale(1);
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) h->Hide(this);
}

void PausePopup::OnClose() {
  OnResume();
}

// Hides the combat panel and this popup instantly, then opens the ball screen. When that reports
// back, the panel returns at once and the popup after it. The time scale is left alone here, so
// this detour does not resume play by itself.
void PausePopup::OpenShopBall() {
  HUDBase* h = Hud();
  CombatPanel* panel = CombatPanel::Instance();
  if (h && panel && h->ContainsActiveFrame(panel)) h->Hide(panel, {}, true);
  if (h && h->ContainsActiveFrame(this)) h->Hide(this, {}, true);
  Handle<PausePopup> self = this;
  Handle<CombatPanel> combat = panel;
  HudLinks::ShowBallFrame([self, combat] {
    PausePopup* popup = self.get();
    HUDBase* owner = popup ? popup->Hud() : nullptr;
    if (!owner) return;
    if (CombatPanel* p = combat.get()) owner->Show(p, {}, true);
    owner->Show(popup);
  });
}

void PausePopup::OnHome() {
  if (!IngameHUD::HasInstance()) return;
  Handle<PausePopup> self = this;
  IngameHUD::Instance()->ShowConfirm(
      [self] {
        Time::SetTimeScale(1);
        ForgetTriedBall();
        if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(true);
        if (PausePopup* popup = self.get())
          if (HUDBase* h = popup->Hud(); h && h->ContainsActiveFrame(popup)) h->Hide(popup);
        if (CombatPanel* panel = CombatPanel::Instance()) panel->RevokeBall();
      },
      kQuitQuestion, "", "Yes", "No");
}

void PausePopup::OnReplay() {
  if (!IngameHUD::HasInstance()) return;
  Handle<PausePopup> self = this;
  IngameHUD::Instance()->ShowConfirm(
      [self] {
        Time::SetTimeScale(1);
        ForgetTriedBall();
        if (CombatPanel* panel = CombatPanel::Instance()) panel->RevokeBall();
        GamesSystem* system = GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
        if (system) system->ChangeGameMode();
        // StartLevelPopup::StartGame sets CanMove back to true, so in Normal mode it stays false
        // until the start popup begins the game.
        if (GameLoader* loader = system ? system->gameLoader.get() : nullptr)
          loader->CanMove = false;
        if (IngameData::currentGameMode == GameMode::Normal && PopupHUD::HasInstance())
          PopupHUD::Instance()->Show<StartLevelPopup>();
        Time::SetTimeScale(1);
        // The start popup hides the other frames of both layers as it opens, so this one may
        // already be inactive by now.
        if (PausePopup* popup = self.get())
          if (HUDBase* h = popup->Hud(); h && h->ContainsActiveFrame(popup)) h->Hide(popup);
      },
      kRestartQuestion, "", "Yes", "No");
}

}  // namespace rb
