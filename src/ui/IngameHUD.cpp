/*
 * Finds or opens the in-level confirmation popup, brings it to the front and gives it a cancel
 * action that closes it through this HUD.
 */
#include "ui/IngameHUD.h"

namespace rb {

// A popup already on screen wins over the one GetFrame returns.
ConfirmPopup* IngameHUD::Confirm() {
  if (ConfirmPopup* open = GetActiveFrame<ConfirmPopup>()) return open;
  return GetFrame<ConfirmPopup>();
}

ConfirmPopup* IngameHUD::ShowConfirm(std::function<void()> successAction, const std::string& title,
                                     const std::string& content, const std::string& btnConfirmTitle,
                                     const std::string& btnCancelTitle, bool hideOnYes,
                                     bool hideOnNo, bool btnClose) {
  ConfirmPopup* popup = Show<ConfirmPopup>();
  if (!popup) return nullptr;
  confirm = popup;
  popup->transform().SetAsLastSibling();
  Handle<IngameHUD> self = this;
  Handle<ConfirmPopup> shown = popup;
  // The callback may outlive both objects, so it holds handles, and it hides the popup just when
  // it is still active.
  auto fail = [self, shown] {
    IngameHUD* hud = self.get();
    ConfirmPopup* p = shown.get();
    if (hud && p && hud->ContainsActiveFrame(p)) hud->Hide(p);
  };
  return popup->Init(std::move(successAction), fail, title, content, btnConfirmTitle,
                     btnCancelTitle, hideOnYes, hideOnNo, btnClose);
}

}  // namespace rb
