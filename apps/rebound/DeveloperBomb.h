// The bomb powerup's effect without its price, for the developer key, --bomb-at and the
// frame-cost scene, until the powerup bar exists.
#pragma once

namespace rb::app {

// What the bomb button does once paid for: every shown brick loses its share of life and
// flashes, the level is won when nothing is left, the sound, the strong shake and the burst.
// Nothing happens outside a play.
void UseDeveloperBomb();

}  // namespace rb::app
