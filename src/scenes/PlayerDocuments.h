// Wires the player data to the features above it: the owners of the documents they keep, and
// what the profile reads of the level data and the extra modes.
#pragma once

namespace rb {

// Registers every document owner with the save sequence and fills the player's links. Called
// when the player's services are made; calling it again changes nothing.
void RegisterPlayerDocuments();

}  // namespace rb
