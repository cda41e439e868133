// The sort scene's interface: the sort HUD on a canvas of its own (over the board, under the
// popup layer) with the panel, the pause, result and level-list popups and its confirmation.
#pragma once

namespace rb {

class GameObject;
class SortIngameHUD;

// Builds the HUD under `parent` (build under an inactive root, as a scene load does).
SortIngameHUD* BuildSortInterface(GameObject* parent);

}  // namespace rb
