// The popup layer. It survives scene loads, so popups opened in one scene stay available in the
// next, and it offers the shared confirmation (HUDBase::ShowConfirm) and reward popups.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/ItemClaim.h"
#include "ui/HUD.h"
#include "ui/RewardPopup.h"

namespace rb {

class PopupHUD : public HUD<PopupHUD> {
  REBOUND_COMPONENT(PopupHUD)

 public:
  Handle<GameObject> parent;  // container for objects put over the popups

  // Shows the items of `data` (already granted by the caller) in the reward popup.
  RewardPopup* ShowRevivePopup(const std::vector<ItemClaim>& data,
                               ConceptClaimType conceptType = ConceptClaimType::Normar,
                               std::function<void()> onClose = {});
  void SetSpecialParent(GameObject* child);

 protected:
  void OnAwake() override { GameObject::DontDestroyOnLoad(gameObject()); }
};

}  // namespace rb
