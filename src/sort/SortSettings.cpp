/*
 * Keeps the symbols choice as the integer 1 or 0; a stored value other than 1 reads as off.
 */
#include "sort/SortSettings.h"

#include "platform/Services.h"

namespace rb {

bool SortSettings::ShowSymbols() {
  return Services::Store().GetInt(kSymbolsKey, kSymbolsDefault ? 1 : 0) == 1;
}

void SortSettings::SetShowSymbols(bool on) {
  PreferenceStore& store = Services::Store();
  store.SetInt(kSymbolsKey, on ? 1 : 0);
  store.Flush();
}

}  // namespace rb
