// How the sort screens leave the sort scene: home is the game scene with its home canvas shown.
#pragma once

namespace rb::SortNavigation {

// Behind the scene loader's cover: every popup closes first, the game scene loads with its pools
// warmed, and the home screen shows. Time runs at normal speed again.
void GoHome();

}  // namespace rb::SortNavigation
