// The yes/no question the other screens ask ("Do you want to quit the game?"): a title, a
// content text, a confirm and a cancel button that show only with a caption, and a close button.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"

namespace rb {

class ConfirmPopup : public TweenFrame {
  REBOUND_COMPONENT(ConfirmPopup)

 public:
  std::function<void()> successAction;
  std::function<void()> failAction;
  Handle<RippleButton> confirmButton;
  Handle<RippleButton> cancelButton;
  Handle<ButtonBase> closeButton;
  Handle<Text> titleText;
  Handle<Text> contentText;
  Handle<Text> confirmText;
  Handle<Text> cancelText;
  bool hideOnClickYes = true;
  bool hideOnClickNo = true;

  ConfirmPopup* Init(std::function<void()> successAction, std::function<void()> failAction,
                     const std::string& title = "", const std::string& content = "",
                     const std::string& btnConfirmTitle = "",
                     const std::string& btnCancelTitle = "", bool hideOnYes = true,
                     bool hideOnNo = true, bool btnClose = true);
  void OnButtonYesClicked();
  void OnButtonNoClicked();
  void OnClose();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
};

}  // namespace rb
