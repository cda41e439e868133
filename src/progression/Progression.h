// Wires the progression features into the player data: the start-up refreshes of the daily
// missions and the royal pass that the profile's records run after loading.
#pragma once

namespace rb {

// Fills the player's links to the features; calling it again changes nothing.
void RegisterProgression();

}  // namespace rb
