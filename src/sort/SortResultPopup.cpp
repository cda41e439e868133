/*
 * Shows the level just won and offers next, home and replay. Next closes the popup and has the
 * controller go on at once, while home and replay ask through PopupHUD and act only in the
 * confirmation's callback. Each OnShow also dispatches one passed level to the quests, so showing
 * the popup twice for one win would count two.
 */
#include "sort/SortResultPopup.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "sort/SortController.h"
#include "sort/SortNavigation.h"
#include "sort/SortPausePopup.h"
#include "ui/HUD.h"
#include "ui/PopupHUD.h"

namespace rb {

void SortResultPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("nextLevelButton", nextLevelButton)
      .Bind("homeButton", homeButton)
      .Bind("replayButton", replayButton)
      .Bind("levelText", levelText);
}

void SortResultPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = nextLevelButton.get())
    b->AddListener(this, &SortResultPopup::OnNextLevel, true);
  if (ButtonBase* b = homeButton.get()) b->AddListener(this, &SortResultPopup::OnGotoHome, true);
  if (ButtonBase* b = replayButton.get()) b->AddListener(this, &SortResultPopup::OnReplay, true);
}

// The number comes from BoardLevel because the controller's own level has already moved on by the
// time a win is shown. Board level 6 reads as "Level 7".
void SortResultPopup::OnShow(Callback onCompleted, bool instant) {
  // The level just won (the mode's level, unless the level was picked from the list).
  if (Text* t = levelText.get())
    if (const SortController* c = SortController::Instance())
      t->text = "Level " + std::to_string(c->BoardLevel() + 1);
  TweenFrame::OnShow(std::move(onCompleted), instant);
  EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::PassLevels, 1});
}

void SortResultPopup::Close() {
  // Uses the HUD while it lists this popup as active and hides directly otherwise; a popup that is
  // neither active nor showing is left alone.
  if (HUDBase* hud = Hud(); hud && hud->ContainsActiveFrame(this)) {
    hud->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

void SortResultPopup::OnNextLevel() {
  Close();
  if (SortController* c = SortController::Instance()) c->PlayNextLevel();
}

void SortResultPopup::OnGotoHome() {
  PopupHUD* popups = PopupHUD::Instance();
  if (!popups) return;
  // The answer may come when the popup no longer exists, so the callback tests a handle before
  // closing it; going home does not depend on the popup.
  Handle<SortResultPopup> self = this;
  popups->ShowConfirm(
      [self] {
        if (SortResultPopup* popup = self.get()) popup->Close();
        SortNavigation::GoHome();
      },
      SortPausePopup::kQuitTitle, SortPausePopup::kQuitQuestion, "Yes", "No");
}

void SortResultPopup::OnReplay() {
  PopupHUD* popups = PopupHUD::Instance();
  if (!popups) return;
  Handle<SortResultPopup> self = this;
  popups->ShowConfirm(
      [self] {
        // HideAll clears the other popups of the owning HUD too, not just this one, before the
        // level is set up again.
        if (SortResultPopup* popup = self.get())
          if (HUDBase* hud = popup->Hud()) hud->HideAll();
        if (SortController* c = SortController::Instance()) c->ReplayWonLevel();
      },
      SortPausePopup::kRestartTitle, SortPausePopup::kRestartQuestion, "Yes", "No");
}

}  // namespace rb
