// The board of the sort scene: its camera, the controller with the tube grid, the inactive tube
// template (four piece slots, the header, the tap area and the confetti) and the flying layer.
#pragma once

#include "platform/GameObject.h"

namespace rb {

class Camera;
class SortController;
class SortDataBrickSprite;
class SortTubeGrid;

struct SortBoard {
  GameObject* root = nullptr;
  Camera* camera = nullptr;
  SortController* controller = nullptr;
  SortTubeGrid* grid = nullptr;
  GameObject* tubeTemplate = nullptr;  // inactive parent: copies wake in the grid
  GameObject* flying = nullptr;
};

// Builds the board under `parent` (build under an inactive root, as a scene load does) and
// gives the sort sprites their world sizes.
SortBoard BuildSortBoard(GameObject* parent = nullptr);

// World sizes of the tube, piece and symbol sprites of `sprites`.
void RegisterSortSprites(const SortDataBrickSprite& sprites);

}  // namespace rb
