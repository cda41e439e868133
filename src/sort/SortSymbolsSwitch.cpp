/*
 * Puts itself in the settings popup's symbols slot and answers the popup from the stored
 * preference.
 */
#include "sort/SortSymbolsSwitch.h"

#include "platform/World.h"
#include "sort/SortController.h"
#include "sort/SortSettings.h"

namespace rb {

void SortSymbolsSwitch::Awake() {
  SettingPopup::symbols.Fill(this, this);
}

bool SortSymbolsSwitch::IsOn() {
  return SortSettings::ShowSymbols();
}

void SortSymbolsSwitch::SetOn(bool on) {
  // Stored first, so that the refresh can draw by the new value.
  SortSettings::SetShowSymbols(on);
  if (SortController* puzzle = World::FindObjectOfType<SortController>()) puzzle->RefreshSymbols();
}

}  // namespace rb
