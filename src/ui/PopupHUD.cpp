/*
 * Prepares and opens the reward popup, and moves objects into the container above the popups.
 */
#include "ui/PopupHUD.h"

namespace rb {

RewardPopup* PopupHUD::ShowRevivePopup(const std::vector<ItemClaim>& data,
                                       ConceptClaimType conceptType,
                                       std::function<void()> onClose) {
  RewardPopup* popup = GetFrame<RewardPopup>();
  if (!popup) {
    Check::Fail("frame RewardPopup shown before it was built");
    return nullptr;
  }
  // The popup is filled before the HUD shows it, so its initialization has to happen here first.
  if (!popup->initialized) InitializeFrame(popup);
  popup->Show(data, conceptType, std::move(onClose), 1);
  return Show<RewardPopup>();
}

// Does nothing when the child or the container is missing.
void PopupHUD::SetSpecialParent(GameObject* child) {
  if (child && parent) child->transform().SetParent(&parent->transform(), false);
}

}  // namespace rb
