// The settings button over the board: opens the settings popup on the popup layer. (The home
// screen's top bar takes it over later.)
#pragma once

#include "platform/Component.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

class SettingsButton : public Component, public IBindsNodes {
  REBOUND_COMPONENT(SettingsButton)

 public:
  Handle<ButtonBase> btnSetting;

  void OpenSettings();

  void BindFields(NodeBinder& b) override { b.Bind("btnSetting", btnSetting); }

 protected:
  void Awake() override;
};

}  // namespace rb
