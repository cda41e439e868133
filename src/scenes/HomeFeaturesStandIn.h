// The progression's home widgets under the board of the main scene, until the home screen
// gives them their place (it calls UiLinks::homeFeatures itself then, and this goes).
#pragma once

namespace rb {

class GameObject;

// Builds the widgets in a strip at the bottom of the screen under `parent` and, with `visit`,
// runs the start-of-visit actions once, as the home screen does when it is shown (a player
// with no level unlocked yet is not taken home, so gets none).
void BuildHomeFeaturesStandIn(GameObject* parent, bool visit = true);

}  // namespace rb
