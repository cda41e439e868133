// A UI picture: a sprite by name tinted by the colour, drawn whole, 9-sliced or filled to a
// fraction (progress bars, radial timers).
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace rb {

class Image final : public Graphic {
  REBOUND_COMPONENT(Image)

 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin360 { Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3 };

  std::string sprite;  // empty: a plain rectangle of the colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;    // Radial360 only
  bool preserveAspect = false;  // Simple and Filled: fit the sprite's shape inside the rectangle

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number reads as 0 (and is logged).
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's pixels at the UI reference density.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace rb
