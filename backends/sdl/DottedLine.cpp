/*
 * Spaces dots evenly along a polyline: DotCount turns the material's repeat value into a count,
 * and Place measures the segments, then walks them once, interpolating between the vertices on
 * either side of each dot.
 */
#include "sdl/DottedLine.h"

#include <cmath>

namespace rb::sdl {

int DottedLine::DotCount(const Material& material) {
  float repeat = material.GetFloat(kRepeatCount, 0);
  if (!std::isfinite(repeat) || repeat <= 0) return 0;
  return repeat >= kMaxDots ? kMaxDots : static_cast<int>(std::lround(repeat));
}

std::vector<Dot> DottedLine::Place(const std::vector<DrawVertex>& line, int count) {
  std::vector<Dot> dots;
  if (line.size() < 2 || count <= 0) return dots;
  std::vector<float> lengths;
  float total = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    lengths.push_back(Vector2::Distance(line[i - 1].position, line[i].position));
    total += lengths.back();
  }
  if (!(total > 1e-4f)) return dots;
  dots.reserve(count);
  const float step = total / count;
  size_t segment = 0;
  float start = 0;  // arc length at the start of `segment`
  for (int k = 0; k < count; ++k) {
    // Half a step in from the start: a length of 100 with 4 dots gives 12.5, 37.5, 62.5 and 87.5.
    const float at = (k + 0.5f) * step;
    // Distances only grow, so the segment never steps back; the bound keeps line[segment + 1] in
    // range if rounding overshoots the end.
    while (segment + 1 < lengths.size() && at > start + lengths[segment])
      start += lengths[segment++];
    const DrawVertex& a = line[segment];
    const DrawVertex& b = line[segment + 1];
    const float t = lengths[segment] > 0 ? std::fmin(1.f, (at - start) / lengths[segment]) : 0;
    dots.push_back({Vector2::Lerp(a.position, b.position, t),
                    Mathf::LerpUnclamped(a.width, b.width, t), Color::Lerp(a.color, b.color, t)});
  }
  return dots;
}

}  // namespace rb::sdl
