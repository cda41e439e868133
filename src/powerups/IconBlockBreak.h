// The small icon of a breaker kind (a line, a turned line, a cross, a block) in a darker shade
// of a colour. A scene may hold it; no game flow starts it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class SpriteRenderer;

class IconBlockBreak : public Component {
  REBOUND_COMPONENT(IconBlockBreak)

 public:
  static constexpr float kScale = 0.39f;
  static constexpr float kDarken = 0.7f;  // the colour's brightness is multiplied by this

  Handle<SpriteRenderer> icon;
  const char* line = "icon_line";
  const char* cross = "icon_cross";
  const char* block = "icon_block";

  // Kind 7 a line, 8 the line turned by 90 degrees, 9 a cross, 10 a block.
  void Init(int squareType, Color color);
  // Keeps the hue and the saturation of `color`; its brightness (HSV value) times 0.7.
  void SetColor(Color color);
  static Color Darkened(Color color);
};

}  // namespace rb
