// Aims as the level commands read and print them: "X,Y", a direction in world units from the
// gun. The bot prints the very text it played, so `play` replays exactly the same direction.
#pragma once

#include <string>

#include "platform/Math.h"

namespace rb::sim {

// "X,Y" with two finite numbers, not both zero; only its direction counts.
bool ParseAim(const std::string& text, Vector2& aim);

// The aim along `degrees` (0 to the right, 90 straight up) written with four decimals.
std::string AimText(double degrees);

}  // namespace rb::sim
