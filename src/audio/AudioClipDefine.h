// The game's sounds by name: gameplay code asks the sound manager for one of these and never
// touches audio sources itself.
#pragma once

#include <optional>
#include <string>

namespace rb {

enum class AudioClipDefine {
  Success = 0,
  Fail = 1,
  Warning = 2,
  Touch = 3,
  laser = 4,
  BombSound1 = 5,
  BombSound2 = 6,
  UiSelect = 7,
  ResetBall = 8,
  PowerUp = 9,
  LevelSelect = 10,
  Bonus1Ball = 11,
  GetScore = 12,
  GetGem = 13,
  Counting = 14,
  BackgroundMusic = 15,
};

enum class PlaySoundType { None = 0, Override = 1, Duplicate = 2 };

// "Touch" -> AudioClipDefine::Touch; nothing for other names.
std::optional<AudioClipDefine> AudioClipDefineFromName(const std::string& name);

}  // namespace rb
