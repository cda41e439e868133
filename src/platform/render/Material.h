// Drawing values of a renderer or UI graphic: a style name the backend knows ("dotted",
// "grayscale", ...), a texture name, and named floats and colours such as "_RepeatCount".
// Materials are plain values: assigning one copies it.
#pragma once

#include <map>
#include <string>

#include "platform/Math.h"

namespace rb {

class Material {
 public:
  Material() = default;
  explicit Material(std::string style) : style(std::move(style)) {}

  // The style of pictures and particles that add their light to what lies below them.
  static constexpr const char* Additive = "additive";

  std::string style;    // empty: the backend's plain style
  std::string texture;  // empty: the renderer's own picture

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // `fallback` when the value was never set.
  float GetFloat(const std::string& name, float fallback = 0) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
  }
  bool IsAdditive() const { return style == Additive; }
  bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  Color GetColor(const std::string& name, Color fallback = Color::white()) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
  }
  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  bool operator==(const Material&) const = default;

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

}  // namespace rb
