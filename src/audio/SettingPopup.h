// The settings popup: the sound-effect switch, the vibration switch, the sort puzzle's symbols
// switch, the language button (not offered yet: a notice says so), the rating button and the
// version line.
#pragma once

#include "core/Slot.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonSliderOnOff.h"
#include "ui/TweenFrame.h"

namespace rb {

// A setting that a feature above the interface keeps and the popup switches.
class ISettingSwitch {
 public:
  virtual ~ISettingSwitch() = default;
  virtual bool IsOn() = 0;
  virtual void SetOn(bool on) = 0;
};

class SettingPopup : public TweenFrame {
  REBOUND_COMPONENT(SettingPopup)

 public:
  static constexpr const char* kLanguageNotice = "Lenguage Comiong soon !!";

  Handle<ButtonBase> btnClose;
  Handle<ButtonSliderOnOff> btnSliderSound;
  Handle<ButtonSliderOnOff> btnSliderVibration;
  Handle<ButtonSliderOnOff> btnSliderSymbols;  // shown while its setting is in the game
  Handle<ButtonBase> btnLenguage;
  Handle<ButtonBase> btnRateUs;
  Handle<Text> txtVersion;

  // Every colour of the sort puzzle also shows its own symbol (filled by the sort mode).
  static inline Slot<ISettingSwitch> symbols{"SettingPopup.symbols"};

  void ChangeSound();
  void ChangeVibration();
  void ChangeSymbols();
  void ShowListLengauge();
  void ShowRateUs();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
};

}  // namespace rb
