/*
 * Turns a sound's name into its enum value by searching a fixed table from the top, and gives
 * nothing when no entry matches.
 */
#include "audio/AudioClipDefine.h"

#include <array>
#include <utility>

namespace rb {

std::optional<AudioClipDefine> AudioClipDefineFromName(const std::string& name) {
  using A = AudioClipDefine;
  // The match is exact, including case: "laser" is found, "Laser" isn't. A new sound needs its
  // entry here, and the array size raised with it.
  static const std::array<std::pair<const char*, A>, 16> names = {{
      {"Success", A::Success},
      {"Fail", A::Fail},
      {"Warning", A::Warning},
      {"Touch", A::Touch},
      {"laser", A::laser},
      {"BombSound1", A::BombSound1},
      {"BombSound2", A::BombSound2},
      {"UiSelect", A::UiSelect},
      {"ResetBall", A::ResetBall},
      {"PowerUp", A::PowerUp},
      {"LevelSelect", A::LevelSelect},
      {"Bonus1Ball", A::Bonus1Ball},
      {"GetScore", A::GetScore},
      {"GetGem", A::GetGem},
      {"Counting", A::Counting},
      {"BackgroundMusic", A::BackgroundMusic},
  }};
  for (auto& [text, value] : names)
    if (name == text) return value;
  return std::nullopt;
}

}  // namespace rb
