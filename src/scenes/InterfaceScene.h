// The interface every scene shares: the UI input dispatcher, the popup layer with the settings,
// confirmation and reward popups (and the ball and shop screens play opens), the notice line, the
// scene loader with its cover, and a common layer over everything (for full-screen frames such as
// the video frame), built once from their layouts and kept across scene loads; the colour
// transition is made from its layout when first used. Also the play screen's settings button.
#pragma once

namespace rb {

class GameObject;

// Every component the game's layouts may name (interface, sound, screens).
void RegisterInterfaceComponents();
// Builds the shared interface unless it is already alive.
void EnsureInterface();
// The settings button over the board, in the loaded scene under `parent`; its canvas.
GameObject* BuildPlaySettingsButton(GameObject* parent);

}  // namespace rb
