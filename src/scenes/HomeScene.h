// The home screen of the main scene: the home layer with its top bar, tab bar and the five tab
// frames (shop, balls, home, levels, modes), built from their layouts.
#pragma once

namespace rb {

class GameObject;

// Builds the home layer under `parent` (inactive until the scene wakes) and returns its canvas,
// the canvas GamePlayManager shows at home.
GameObject* BuildHomeScreen(GameObject* parent);

// The start-up scene's logo, from its layout.
void BuildLogo();

}  // namespace rb
