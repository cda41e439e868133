/*
 * Registers the shared UI components first, then the settings popup as a kind of TweenFrame, and
 * the sound toggle.
 */
#include "audio/AudioComponents.h"

#include "audio/OnOffSound.h"
#include "audio/SettingPopup.h"
#include "platform/data/ComponentRegistry.h"
#include "ui/layout/UiComponents.h"

namespace rb {

void RegisterAudioComponents() {
  UiComponents::RegisterAll();
  ComponentRegistry::Register<SettingPopup>().Inherits<TweenFrame>();
  ComponentRegistry::Register<OnOffSound>();
}

}  // namespace rb
