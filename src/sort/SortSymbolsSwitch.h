// The settings popup's symbols switch: keeps the choice in the preference store and redraws the
// pieces of a puzzle on screen at once. Lives with the player services, so the switch is there
// in every scene.
#pragma once

#include "audio/SettingPopup.h"
#include "platform/Component.h"

namespace rb {

class SortSymbolsSwitch final : public Component, public ISettingSwitch {
  REBOUND_COMPONENT(SortSymbolsSwitch)

 public:
  bool IsOn() override;
  void SetOn(bool on) override;

 protected:
  void Awake() override;
};

}  // namespace rb
