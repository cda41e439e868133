// The settings popup: the sound-effect switch, the vibration switch, the language button (not
// offered yet: a notice says so), the rating button and the version line.
#pragma once

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonSliderOnOff.h"
#include "ui/TweenFrame.h"

namespace rb {

class SettingPopup : public TweenFrame {
  REBOUND_COMPONENT(SettingPopup)

 public:
  static constexpr const char* kLanguageNotice = "Lenguage Comiong soon !!";

  Handle<ButtonBase> btnClose;
  Handle<ButtonSliderOnOff> btnSliderSound;
  Handle<ButtonSliderOnOff> btnSliderVibration;
  Handle<ButtonBase> btnLenguage;
  Handle<ButtonBase> btnRateUs;
  Handle<Text> txtVersion;

  void ChangeSound();
  void ChangeVibration();
  void ShowListLengauge();
  void ShowRateUs();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
};

}  // namespace rb
