// Registers the level flow's components with the layout builder: the combat panel and its parts,
// the level popups, the powerup bar and the booster panel.
#pragma once

namespace rb {

void RegisterHudComponents();

}  // namespace rb
