// Marker base of the event bus's typed parameter records (the types nested in EventKey).
#pragma once

namespace rb {

// Records are plain values copied into each dispatch; the bus knows their type from the key, so
// the marker needs no virtual functions.
struct IEventParams {};

}  // namespace rb
