/*
 * Keeps a process-wide map from clip name to length in seconds. length() looks the name up on each
 * call, so registering a clip also changes what existing AudioClip objects of that name report.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <unordered_map>

#include "platform/Debug.h"

namespace rb {
namespace {

std::unordered_map<std::string, float>& Lengths() {
  static std::unordered_map<std::string, float> lengths;
  return lengths;
}

}  // namespace

float AudioClip::length() const {
  if (name_.empty()) return 0;
  auto it = Lengths().find(name_);
  return it == Lengths().end() ? kDefaultLength : it->second;
}

void AudioClip::Register(const std::string& name, float lengthSeconds) {
  // The isfinite test is needed because NaN <= 0 is false and NaN would otherwise be stored.
  if (name.empty() || !std::isfinite(lengthSeconds) || lengthSeconds <= 0) {
    Debug::LogError("[AudioClip] Ignored clip '" + name +
                    "': it needs a name and a positive length");
    return;
  }
  Lengths()[name] = lengthSeconds;
}

bool AudioClip::IsRegistered(const std::string& name) {
  return Lengths().count(name) > 0;
}
void AudioClip::ClearRegistry() {
  Lengths().clear();
}

}  // namespace rb
