// Where the dots of a dotted line go. The line's material repeats its dot picture
// "_RepeatCount" times over the whole polyline, so the game sets the count from the length and
// the dots keep their spacing however long the guide line is.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderList.h"

namespace rb::sdl {

struct Dot {
  Vector2 position;
  float diameter = 0;
  Color color;
};

class DottedLine {
 public:
  static constexpr const char* kStyle = "dotted";
  static constexpr const char* kRepeatCount = "_RepeatCount";
  // More dots than this would be one smear of ink; the count is capped.
  static constexpr int kMaxDots = 4096;

  static bool IsDotted(const Material& material) { return material.style == kStyle; }
  // The dot count a material asks for: "_RepeatCount" rounded; 0 when missing, negative or not
  // a number; at most kMaxDots.
  static int DotCount(const Material& material);
  // `count` dots, one in the middle of each of `count` equal stretches of the polyline; width
  // and colour follow the vertices. A line without length gives none.
  static std::vector<Dot> Place(const std::vector<DrawVertex>& line, int count);
};

}  // namespace rb::sdl
