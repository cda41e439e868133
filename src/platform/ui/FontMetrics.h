// How wide a line of text is and how far apart lines are, in pixels at a pixel size. The
// backend that draws texts installs the metrics of its faces; without one (headless runs and
// tests) fixed metrics of the game's face (DejaVu Sans, regular and bold) stand in, within a
// pixel or two of the real widths.
#pragma once

#include <string>

namespace rb {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // The advance of `text` (one line, UTF-8, no markup) at `pixelSize`.
  virtual float Width(const std::string& text, float pixelSize, bool bold) const = 0;
  // The distance from one line's top to the next one's at `pixelSize`.
  virtual float LineHeight(float pixelSize, bool bold) const = 0;

  // The installed metrics, or the fixed ones.
  static const FontMetrics& Current();
  // The backend's metrics; nullptr goes back to the fixed ones. The caller keeps them alive.
  static void Install(const FontMetrics* metrics);
};

// Advances of DejaVu Sans per character at 1000 pixels, as the font files give them.
class FixedFontMetrics final : public FontMetrics {
 public:
  float Width(const std::string& text, float pixelSize, bool bold) const override;
  float LineHeight(float pixelSize, bool bold) const override;
};

}  // namespace rb
