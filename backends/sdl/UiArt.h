// The interface's pictures, drawn in code at the size their sprite record gives: rounded panels
// and pills, the switch knob, and white icons that the layouts tint (close, gear, sound on and
// off, vibration, language, rate, check, crown, and the progression's lock, gift, video and
// mission list). The unknown-sprite placeholder is a striped
// panel, so a mistake in a layout is plain to see.
#pragma once

#include <string>

#include "sdl/Pixmap.h"

namespace rb::sdl {

enum class UiIcon {
  None,
  Close,
  Gear,
  SoundOn,
  SoundOff,
  Vibrate,
  Language,
  Rate,
  Check,
  Crown,
  Lock,
  Gift,
  Video,
  Mission,
};

namespace UiArt {

// The icon a sprite name stands for ("icon_gear" -> Gear), or None.
UiIcon IconOf(const std::string& spriteName);
// A white icon on a transparent `size` x `size` picture.
Pixmap Icon(UiIcon icon, int size);
// A white rounded rectangle with a soft top light, `radius` in pixels (a pill when it is half
// the height).
Pixmap Rounded(int width, int height, float radius);
// The placeholder: a striped panel.
Pixmap Missing(int size);

}  // namespace UiArt
}  // namespace rb::sdl
