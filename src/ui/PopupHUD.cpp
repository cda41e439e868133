#include "ui/PopupHUD.h"

namespace rb {

ConfirmPopup* PopupHUD::ShowConfirm(std::function<void()> successAction, const std::string& title,
                                    const std::string& content, const std::string& btnConfirmTitle,
                                    const std::string& btnCancelTitle, bool hideOnYes,
                                    bool hideOnNo, bool btnClose) {
  ConfirmPopup* popup = Show<ConfirmPopup>();
  if (!popup) return nullptr;
  confirm = popup;
  popup->transform().SetAsLastSibling();
  Handle<PopupHUD> self = this;
  Handle<ConfirmPopup> shown = popup;
  auto fail = [self, shown] {
    PopupHUD* hud = self.get();
    ConfirmPopup* p = shown.get();
    if (hud && p && hud->ContainsActiveFrame(p)) hud->Hide(p);
  };
  return popup->Init(std::move(successAction), fail, title, content, btnConfirmTitle,
                     btnCancelTitle, hideOnYes, hideOnNo, btnClose);
}

RewardPopup* PopupHUD::ShowRevivePopup(const std::vector<ItemClaim>& data,
                                       ConceptClaimType conceptType,
                                       std::function<void()> onClose) {
  RewardPopup* popup = GetFrame<RewardPopup>();
  if (!popup) {
    Check::Fail("frame RewardPopup shown before it was built");
    return nullptr;
  }
  if (!popup->initialized) InitializeFrame(popup);
  popup->Show(data, conceptType, std::move(onClose), 1);
  return Show<RewardPopup>();
}

void PopupHUD::SetSpecialParent(GameObject* child) {
  if (child && parent) child->transform().SetParent(&parent->transform(), false);
}

ConfirmPopup* PopupHUD::Confirm() {
  if (ConfirmPopup* open = GetActiveFrame<ConfirmPopup>()) return open;
  return GetFrame<ConfirmPopup>();
}

}  // namespace rb
