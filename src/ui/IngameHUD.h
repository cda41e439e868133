// The in-level layer: the combat panel, the pause popup and the layer's own yes/no question.
#pragma once

#include <functional>
#include <string>

#include "ui/ConfirmPopup.h"
#include "ui/HUD.h"

namespace rb {

class IngameHUD : public HUD<IngameHUD> {
  REBOUND_COMPONENT(IngameHUD)

 public:
  Handle<ConfirmPopup> confirm;   // found on first use
  Handle<GameObject> BlackFrame;  // a full-screen cover

  // The open confirmation if there is one, else the working copy.
  ConfirmPopup* Confirm();
  // Opens the confirmation in front of the layer's other frames: `successAction` on yes, and no
  // just hides it.
  ConfirmPopup* ShowConfirm(std::function<void()> successAction, const std::string& title = "",
                            const std::string& content = "",
                            const std::string& btnConfirmTitle = "",
                            const std::string& btnCancelTitle = "", bool hideOnYes = true,
                            bool hideOnNo = true, bool btnClose = false);
};

}  // namespace rb
