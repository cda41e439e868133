// The game's sounds by name: gameplay code asks the sound manager for one of these and never
// touches audio sources itself.
#pragma once

#include <optional>
#include <string>

#include "core/SharedTypes.h"

namespace rb {

enum class PlaySoundType { None = 0, Override = 1, Duplicate = 2 };

// "Touch" -> AudioClipDefine::Touch; nothing for other names.
std::optional<AudioClipDefine> AudioClipDefineFromName(const std::string& name);

}  // namespace rb
