// A sound by name. Its length comes from a registry the audio backend fills as it loads the
// sounds; a clip nobody registered lasts one second.
#pragma once

#include <string>

namespace rb {

class AudioClip {
 public:
  static constexpr float kDefaultLength = 1;

  AudioClip() = default;
  AudioClip(std::string name) : name_(std::move(name)) {}   // NOLINT: clips are named inline
  AudioClip(const char* name) : name_(name ? name : "") {}  // NOLINT

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const AudioClip& o) const { return name_ == o.name_; }
  // Seconds; kDefaultLength when unregistered, 0 for the empty clip.
  float length() const;

  // Lengths that are not positive numbers are logged and ignored.
  static void Register(const std::string& name, float lengthSeconds);
  static bool IsRegistered(const std::string& name);
  static void ClearRegistry();

 private:
  std::string name_;
};

}  // namespace rb
