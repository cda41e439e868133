// The tiny built-in 5 x 7 font used when the TrueType fonts cannot be opened, so texts still
// show (in capitals) instead of vanishing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rb::sdl {

class BitmapFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  static constexpr int kAdvance = 6;  // glyph plus one column of space

  // Rows top to bottom, bit 4 the leftmost column. Characters outside printable ASCII map to '?'.
  static const uint8_t* Glyph(unsigned char c);

  // An 8-bit coverage image of `text` (one line) at `pixelScale` pixels per font pixel.
  struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
  };
  static Image Render(const std::string& text, int pixelScale);
};

}  // namespace rb::sdl
