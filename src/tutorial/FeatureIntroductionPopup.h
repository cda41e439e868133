// The one-page introduction a level opens with: a picture, a line of text and one button. The
// level rules open it when play is pressed on the start popup and run the level's own start
// steps once it is confirmed. In a scripted play it is confirmed as soon as it has come in.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/FeatureIntroductionData.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"

namespace rb {

class FeatureIntroductionPopup : public TweenFrame {
  REBOUND_COMPONENT(FeatureIntroductionPopup)

 public:
  Handle<RippleButton> confirmButton;
  Handle<Image> mainIcon;
  Handle<Text> description;
  // Runs after each confirmation; not cleared, so a later confirmation runs it again unless a
  // new one was stored.
  std::function<void()> onClose;

  FeatureIntroductionPopup* InitData(const FeatureIntroductionInfo& info);
  FeatureIntroductionPopup* SetIcon(const std::string& icon);
  FeatureIntroductionPopup* SetDescription(const std::string& text);
  void OnClose(std::function<void()> action) { onClose = std::move(action); }
  // Hides the popup, then runs onClose.
  void OnConfirm();

  // The introduction stays until confirmed.
  Frame* OnBack() override { return this; }
  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 private:
  bool closing_ = false;
};

}  // namespace rb
