// Registers the sound layer's screens (the settings popup, the sound toggle) with the component
// registry, so layouts can name them.
#pragma once

namespace rb {

void RegisterAudioComponents();

}  // namespace rb
