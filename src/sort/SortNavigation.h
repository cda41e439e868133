// How the sort screens leave the sort scene: home is the game scene with its home canvas shown.
#pragma once

namespace rb::SortNavigation {

// The game scene loads behind the loader's cover, every popup closed first; the home canvas
// shows when the load ends. Time runs at normal speed again.
void GoHome();

}  // namespace rb::SortNavigation
