/*
 * Opens the settings popup through PopupHUD when its button is pressed, and does nothing without a
 * PopupHUD.
 */
#include "audio/SettingsButton.h"

#include "audio/SettingPopup.h"
#include "ui/PopupHUD.h"

namespace rb {

void SettingsButton::Awake() {
  if (ButtonBase* b = btnSetting.get()) b->AddListener(this, &SettingsButton::OpenSettings, true);
}

void SettingsButton::OpenSettings() {
  if (PopupHUD* popups = PopupHUD::Instance()) popups->Show<SettingPopup>();
}

}  // namespace rb
