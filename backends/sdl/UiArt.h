// The interface's pictures, drawn in code at the size their sprite record gives: rounded panels
// The interface's pictures, drawn in code at the size their sprite record gives: rounded panels
// and pills, the switch knob, white icons that the layouts tint (close, gear, sound on and off,
// vibration, language, rate, check, crown, the home tabs, lock, plus, video, play, gift, mission
// list, and the sort screens' pause, replay, next and symbols), and badges in their own colours
// for items and modes (the powerups, the golden aim, the two modes, the game's logo). The
// unknown-sprite placeholder is a striped panel, so a mistake in a layout is plain to see.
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
  // The home screen: the five tabs, the lock of a level, the plus of the coin counter, the video
  // of a video price, the play triangle.
  Shop,
  Ball,
  Home,
  Levels,
  Modes,
  Lock,
  Plus,
  Video,
  Play,
  // The progression: the gift box and the mission list.
  Gift,
  Mission,
  // Glyphs of the badges.
  Bomb,
  MoreBalls,
  RemoveBottom,
  Shield,
  Undo,
  Aim,
  Classic,
  Sort,
  Logo,
  // The sort screens (their home, level-list and undo buttons use the glyphs above).
  Pause,
  Replay,
  Next,
  Symbols,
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

// A badge: a lit disc in colour `colour` (an index into the badge colours) carrying `glyph` in
// white; the logo is a rounded square. `badgeColour` answers the colour index of a badge's
// sprite name, and `BadgeOf` its glyph (None when the name is no badge).
UiIcon BadgeOf(const std::string& spriteName, int& badgeColour);
Pixmap Badge(UiIcon glyph, int colour, int size);

}  // namespace UiArt
}  // namespace rb::sdl
