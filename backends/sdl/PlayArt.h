// The pictures of the in-level panel and the level popups, drawn in code at their sprite
// record's size: white icons that the layouts tint (pause, play, home, replay, video, lock,
// recall, aim, back, fast-forward, info, plus, heart, ball) and the powerup and booster
// pictures, which keep their own colours (bomb, more balls, bottom remove, shield, undo,
// thunder, missile, laser).
#pragma once

#include <string>

#include "sdl/Pixmap.h"

namespace rb::sdl::PlayArt {

// 1.. for a white icon of that sprite name, 101.. for a coloured picture, 0 for neither.
int KindOf(const std::string& spriteName);
bool OwnColors(int kind);
Pixmap Draw(int kind, int size);

}  // namespace rb::sdl::PlayArt
