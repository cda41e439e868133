// A UI label: the string, font size in canvas units, colour, alignment in its rectangle, bold,
// outline and shadow, best fit (the size shrinks between the bounds until the text fits) and
// rich-text tags (<b>, <color=#rrggbb>, <size=N>). The engine lays it out (TextGenerator) with
// the backend's font metrics, so game code can measure and size what the backend draws.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextGenerator.h"

namespace rb {

class Text final : public Graphic {
  REBOUND_COMPONENT(Text)

 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  std::string font;  // empty: the backend's default face
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;  // break lines at the rectangle's width
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  bool outline = false;
  Color outlineColor = Color::black();
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};  // canvas units, of the outline and the shadow
  bool richText = true;

  TextSettings settings() const;
  // Laid out in the own rectangle, in canvas units (lines from the rectangle's top, y down).
  TextBlock Layout() const;
  // The size the text needs at fontSize: unwrapped, or wrapped at `maxWidth` when it is > 0.
  Vector2 PreferredSize(float maxWidth = 0) const;
  // The size best fit picks in the own rectangle (fontSize without best fit).
  float FittedFontSize() const { return Layout().fontSize; }
};

}  // namespace rb
