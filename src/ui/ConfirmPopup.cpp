/*
 * Fills a reusable yes/no popup and runs the action of the side that is clicked. Init sets the
 * captions, which parts are visible, both actions and whether each answer closes the popup; it
 * does not show the popup, but returns it so that calls can be chained. A click runs its action
 * first and then, if asked to, OnClose, which hides through the HUD when the popup is among its
 * active frames and directly otherwise.
 */
#include "ui/ConfirmPopup.h"

#include "ui/HUD.h"

namespace rb {
namespace {

void ShowIf(Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}

}  // namespace

void ConfirmPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("confirmButton", confirmButton)
      .Bind("cancelButton", cancelButton)
      .Bind("closeButton", closeButton)
      .Bind("titleText", titleText)
      .Bind("contentText", contentText)
      .Bind("confirmText", confirmText)
      .Bind("cancelText", cancelText);
}

void ConfirmPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  // closeButton is a CloseButton piece: it closes the popup by itself.
  if (RippleButton* yes = confirmButton.get())
    yes->AddListener(UiAction(this, &ConfirmPopup::OnButtonYesClicked), true);
  if (RippleButton* no = cancelButton.get())
    no->AddListener(UiAction(this, &ConfirmPopup::OnButtonNoClicked), true);
}

ConfirmPopup* ConfirmPopup::Init(std::function<void()> success, std::function<void()> fail,
                                 const std::string& title, const std::string& content,
                                 const std::string& btnConfirmTitle,
                                 const std::string& btnCancelTitle, bool hideOnYes, bool hideOnNo,
                                 bool btnClose) {
  if (Text* t = confirmText.get()) t->text = btnConfirmTitle;
  if (Text* t = cancelText.get()) t->text = btnCancelTitle;
  // An empty caption hides its button: a confirm title of "OK" with an empty cancel title leaves a
  // notice with one button.
  ShowIf(confirmButton.get(), !btnConfirmTitle.empty());
  ShowIf(cancelButton.get(), !btnCancelTitle.empty());
  ShowIf(titleText.get(), !title.empty());
  if (Text* t = titleText.get()) t->text = title;
  if (Text* t = contentText.get()) t->text = content;
  hideOnClickYes = hideOnYes;
  hideOnClickNo = hideOnNo;
  successAction = std::move(success);
  failAction = std::move(fail);
  ShowIf(closeButton.get(), btnClose);
  return this;
}

void ConfirmPopup::OnButtonYesClicked() {
  // The action may close this popup and open another: keep what runs after it local.
  const bool hide = hideOnClickYes;
  // The copy keeps the running function alive if the action calls Init on this same popup and so
  // replaces successAction.
  if (auto action = successAction) action();
  if (hide) OnClose();
}

void ConfirmPopup::OnButtonNoClicked() {
  const bool hide = hideOnClickNo;
  if (auto action = failAction) action();
  if (hide) OnClose();
}

void ConfirmPopup::OnClose() {
  // The action may have closed the popup already; going on would raise onHidden a second time.
  if (!Showed()) return;
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) {
    h->Hide(this);
  } else {
    Hide();
  }
}

}  // namespace rb
