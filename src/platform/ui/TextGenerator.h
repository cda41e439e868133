// Text layout in the engine: rich-text tags into styled pieces, lines wrapped at a width, best
// fit, and alignment, measured with FontMetrics. The backend draws the pieces it returns, so
// what game code measures is what shows.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextAnchor.h"

namespace rb {

struct TextStyle {
  float size = 14;
  bool bold = false;
  bool hasColor = false;  // a <color> tag: this colour instead of the text's
  Color color;
  bool operator==(const TextStyle&) const = default;
};

// A part of a line in one style; x from the line's left end.
struct TextPiece {
  std::string text;
  TextStyle style;
  float x = 0, width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float x = 0, y = 0;  // from the box's top-left corner, y down
  float width = 0, height = 0;
};

struct TextBlock {
  float fontSize = 0;  // the size used (best fit's choice)
  std::vector<TextLine> lines;
  float width = 0, height = 0;  // the lines' extent
  bool fits = true;             // inside the box
};

struct TextSettings {
  float fontSize = 14;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bestFit = false;
  float minSize = 10, maxSize = 40;
  bool richText = true;
};

class TextGenerator {
 public:
  // Lays `text` out in a box of `size` (wrapping at its width when wrap is set).
  static TextBlock Layout(const std::string& text, const TextSettings& settings, Vector2 size,
                          const FontMetrics& metrics = FontMetrics::Current());
  // The extent at the set size: unwrapped, or wrapped at `maxWidth` when it is > 0.
  static Vector2 PreferredSize(const std::string& text, const TextSettings& settings,
                               float maxWidth = 0,
                               const FontMetrics& metrics = FontMetrics::Current());
  // The text in styled pieces (newlines kept). Known tags: <b>, <i> (drawn upright),
  // <color=#rrggbb[aa]> or a colour name, <size=N>, and their closing tags; other tags such as
  // <sprite=...> are dropped. A '<' that starts no tag is text.
  static std::vector<TextPiece> Parse(const std::string& text, const TextStyle& base,
                                      bool richText = true);
  static std::string StripTags(const std::string& text);
};

}  // namespace rb
