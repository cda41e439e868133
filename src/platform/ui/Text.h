// A UI label: the string, font size in canvas units, colour, alignment in its rectangle, bold,
// outline and shadow, and best fit (the backend shrinks the size between the bounds until the
// text fits).
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace rb {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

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
};

}  // namespace rb
