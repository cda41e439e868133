/*
 * Wires the pause buttons to their actions and shows the level on the board. Resume and close act
 * at once, while home and replay first ask through the sort HUD and act only in the confirmation's
 * callback. OnResume, the replay callback and GoHome each set the time scale back to 1.
 */
#include "sort/SortPausePopup.h"

#include "audio/SettingPopup.h"
#include "platform/Time.h"
#include "sort/SortController.h"
#include "sort/SortIngameHUD.h"
#include "sort/SortLevelPopup.h"
#include "sort/SortNavigation.h"
#include "ui/HUD.h"
#include "ui/PopupHUD.h"

namespace rb {

void SortPausePopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("levelText", levelText)
      .Bind("openLevelSelection", openLevelSelection)
      .Bind("resumeButton", resumeButton)
      .Bind("homeButton", homeButton)
      .Bind("replayButton", replayButton)
      .Optional("btnSetting", btnSetting);
}

void SortPausePopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = openLevelSelection.get())
    b->AddListener(this, &SortPausePopup::OpenLevelSelection, true);
  if (ButtonBase* b = resumeButton.get()) b->AddListener(this, &SortPausePopup::OnResume, true);
  if (ButtonBase* b = homeButton.get()) b->AddListener(this, &SortPausePopup::OnHome, true);
  if (ButtonBase* b = replayButton.get()) b->AddListener(this, &SortPausePopup::OnReplay, true);
  if (ButtonBase* b = btnSetting.get()) b->AddListener(this, &SortPausePopup::OpenSettings, true);
}

void SortPausePopup::OnShow(Callback onCompleted, bool instant) {
  // The level on the board (after a pick from the list it is not the mode's level).
  if (Text* t = levelText.get())
    if (const SortController* c = SortController::Instance())
      t->text = "Level " + std::to_string(c->BoardLevel() + 1);
  // The text is set before the base shows the frame, so the popup already carries the right number
  // as it opens.
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

void SortPausePopup::OpenLevelSelection() {
  if (HUDBase* hud = Hud()) hud->Show<SortLevelPopup>();
}

void SortPausePopup::OnResume() {
  Time::SetTimeScale(1);
  // The HUD does the hiding while it holds the popup as an active frame. Otherwise the popup hides
  // itself if it is showing, so a call on a popup that is already closed only resets the time
  // scale.
  if (HUDBase* hud = Hud(); hud && hud->ContainsActiveFrame(this)) {
    hud->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

void SortPausePopup::OnClose() {
  OnResume();
}

void SortPausePopup::OnHome() {
  // ShowConfirm is called on the sort HUD itself, hence the cast; under another kind of HUD, or
  // none, the button does nothing.
  SortIngameHUD* hud = dynamic_cast<SortIngameHUD*>(Hud());
  if (!hud) return;
  hud->ShowConfirm([] { SortNavigation::GoHome(); }, kQuitTitle, kQuitQuestion, "Yes", "No");
}

void SortPausePopup::OnReplay() {
  SortIngameHUD* hud = dynamic_cast<SortIngameHUD*>(Hud());
  if (!hud) return;
  // The callback may run after this method has returned, so it holds a handle and tests it instead
  // of keeping the raw pointer. If the HUD is gone, hiding is skipped and the replay still goes
  // ahead.
  Handle<SortIngameHUD> owner = hud;
  hud->ShowConfirm(
      [owner] {
        Time::SetTimeScale(1);
        if (SortIngameHUD* h = owner.get()) h->HideAll();
        // The level on the board again (ReplayWonLevel is StartCurrentLevel until a win).
        if (SortController* c = SortController::Instance()) c->ReplayWonLevel();
      },
      kRestartTitle, kRestartQuestion, "Yes", "No");
}

void SortPausePopup::OpenSettings() {
  if (PopupHUD* popups = PopupHUD::Instance()) popups->Show<SettingPopup>();
}

}  // namespace rb
