// The popup layer. It survives scene loads, so popups opened in one scene stay available in the
// next, and it offers the shared confirmation and reward popups.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/ItemClaim.h"
#include "ui/ConfirmPopup.h"
#include "ui/HUD.h"
#include "ui/RewardPopup.h"

namespace rb {

class PopupHUD : public HUD<PopupHUD> {
  REBOUND_COMPONENT(PopupHUD)

 public:
  Handle<GameObject> parent;  // container for objects put over the popups
  Handle<ConfirmPopup> confirm;

  // Opens the confirmation in front of every popup: `successAction` on yes, and no hides it.
  ConfirmPopup* ShowConfirm(std::function<void()> successAction, const std::string& title = "",
                            const std::string& content = "",
                            const std::string& btnConfirmTitle = "",
                            const std::string& btnCancelTitle = "", bool hideOnYes = true,
                            bool hideOnNo = true, bool btnClose = false);
  // Shows the items of `data` (already granted by the caller) in the reward popup.
  RewardPopup* ShowRevivePopup(const std::vector<ItemClaim>& data,
                               ConceptClaimType conceptType = ConceptClaimType::Normar,
                               std::function<void()> onClose = {});
  void SetSpecialParent(GameObject* child);

  // The open confirmation if there is one, else the working copy.
  ConfirmPopup* Confirm();

 protected:
  void OnAwake() override { GameObject::DontDestroyOnLoad(gameObject()); }
};

}  // namespace rb
