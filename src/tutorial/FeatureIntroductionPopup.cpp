/*
 * Shows a picture and a text, and runs a stored action once the player confirms. BindFields has to
 * connect the handles before OnInitialize can attach the button and InitData can fill the content.
 * OnShow clears the closing flag that OnConfirm sets, so each showing can be confirmed once.
 */
#include "tutorial/FeatureIntroductionPopup.h"

#include "tutorial/TutorialUI.h"
#include "ui/HUD.h"

namespace rb {

void FeatureIntroductionPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("confirmButton", confirmButton)
      .Bind("mainIcon", mainIcon)
      .Bind("description", description);
}

void FeatureIntroductionPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (RippleButton* button = confirmButton.get())
    button->AddListener(UiAction(this, &FeatureIntroductionPopup::OnConfirm), true);
}

FeatureIntroductionPopup* FeatureIntroductionPopup::InitData(const FeatureIntroductionInfo& info) {
  SetIcon(info.Icon());
  SetDescription(info.Description());
  return this;
}

FeatureIntroductionPopup* FeatureIntroductionPopup::SetIcon(const std::string& icon) {
  if (Image* image = mainIcon.get()) image->sprite = icon;
  return this;
}

FeatureIntroductionPopup* FeatureIntroductionPopup::SetDescription(const std::string& text) {
  if (Text* label = description.get()) label->text = text;
  return this;
}

void FeatureIntroductionPopup::OnShow(Callback onCompleted, bool instant) {
  closing_ = false;
  Handle<FeatureIntroductionPopup> self = this;
  TweenFrame::OnShow(
      [self, done = std::move(onCompleted)] {
        if (done) done();
        // A script confirms it once it has come in, as a player would at a glance.
        if (FeatureIntroductionPopup* popup = self.get(); popup && TutorialUI::IsScripted())
          popup->OnConfirm();
      },
      instant);
}

void FeatureIntroductionPopup::OnConfirm() {
  // Drops presses made before the popup is fully in, and repeated ones while it is leaving.
  if (closing_ || !Showed()) return;
  closing_ = true;
  Handle<FeatureIntroductionPopup> self = this;
  auto then = [self] {
    FeatureIntroductionPopup* popup = self.get();
    if (!popup) return;
    // Runs a copy, so the action may store a new onClose without destroying the function being
    // run.
    if (auto action = popup->onClose) action();
  };
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this))
    h->Hide(this, then);
  else
    Hide(then);
}

}  // namespace rb
