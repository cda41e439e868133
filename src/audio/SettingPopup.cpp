/*
 * Connects the popup's buttons to the settings they switch. OnInitialize attaches the listeners,
 * and OnShow reads the stored values so the sliders match them when the popup appears. A press
 * reads the current value, moves the slider to its opposite and then stores that opposite. Sound
 * and vibration live in SoundManager, while the symbols setting and the rating popup are reached
 * through slots that may be empty. The popup keeps no copy of a setting.
 */
#include "audio/SettingPopup.h"

#include "audio/SoundManager.h"
#include "core/Logs.h"
#include "platform/World.h"
#include "ui/HUD.h"
#include "ui/NotificationText.h"
#include "ui/UiLinks.h"

namespace rb {

// The vibration and symbols sliders are optional to the layout, so code using them must accept an
// empty handle.
void SettingPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnClose", btnClose)
      .Bind("btnSliderSound", btnSliderSound)
      .Optional("btnSliderVibration", btnSliderVibration)
      .Optional("btnSliderSymbols", btnSliderSymbols)
      .Bind("btnLenguage", btnLenguage)
      .Bind("btnRateUs", btnRateUs)
      .Bind("txtVersion", txtVersion);
}

void SettingPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  // btnClose is a CloseButton piece: it closes the popup by itself.
  if (ButtonBase* b = btnSliderSound.get()) b->AddListener(this, &SettingPopup::ChangeSound, true);
  if (ButtonBase* b = btnSliderVibration.get())
    b->AddListener(this, &SettingPopup::ChangeVibration, true);
  if (ButtonBase* b = btnSliderSymbols.get())
    b->AddListener(this, &SettingPopup::ChangeSymbols, true);
  if (ButtonBase* b = btnLenguage.get())
    b->AddListener(this, &SettingPopup::ShowListLengauge, true);
  if (ButtonBase* b = btnRateUs.get()) b->AddListener(this, &SettingPopup::ShowRateUs, true);
}

void SettingPopup::OnShow(Callback onCompleted, bool instant) {
  TweenFrame::OnShow(std::move(onCompleted), instant);
  SoundManager* sound = SoundManager::Instance();
  // Without a SoundManager the sound and vibration sliders show off.
  if (ButtonSliderOnOff* s = btnSliderSound.get()) s->Show(sound && sound->SoundEffectEnable());
  if (ButtonSliderOnOff* s = btnSliderVibration.get()) s->Show(sound && sound->Vibration());
  if (ButtonSliderOnOff* s = btnSliderSymbols.get()) {
    // The slot is looked up again at each showing, so the slider appears or hides according to
    // whether the setting is filled now.
    ISettingSwitch* setting = symbols.get();
    s->gameObject()->SetActive(setting != nullptr);
    if (setting) s->Show(setting->IsOn());
  }
  if (Text* t = txtVersion.get()) t->text = "Ver " + Application::version();
}

void SettingPopup::ChangeSound() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  // SoundEffectEnable is also false when the switch is stored on but the volume is 0, so a press
  // then counts as turning on, and the volume is raised to 1.
  const bool on = !sound->SoundEffectEnable();
  // Turning the switch on with the volume at 0 would still be silent.
  if (on && sound->SoundEffectVolume() <= 0) sound->SetSoundEffectVolume(1);
  if (ButtonSliderOnOff* s = btnSliderSound.get()) s->ChangeOnOff(on);
  sound->SetSoundEffectEnable(on);
}

void SettingPopup::ChangeVibration() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  const bool on = !sound->Vibration();
  if (ButtonSliderOnOff* s = btnSliderVibration.get()) s->ChangeOnOff(on);
  sound->SetVibration(on);
}

void SettingPopup::ChangeSymbols() {
  ISettingSwitch* setting = symbols.get();
  if (!setting) return;
  const bool on = !setting->IsOn();
  if (ButtonSliderOnOff* s = btnSliderSymbols.get()) s->ChangeOnOff(on);
  setting->SetOn(on);
}

void SettingPopup::ShowListLengauge() {
  if (NotificationText* notice = NotificationText::Instance())
    notice->Show(kLanguageNotice, NoticeType::Info);
}

void SettingPopup::ShowRateUs() {
  // The rating popup comes with the progression features; until then the button says so.
  if (IRatePopup* rate = UiLinks::ratePopup.get()) {
    rate->ShowRateUs();
  } else {
    Logs::LogWarning("[SettingPopup] the rating popup is not in the game yet");
  }
}

}  // namespace rb
