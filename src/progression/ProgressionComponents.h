// Registers the progression's screens and widgets with the component registry, so their
// layouts in data/ui/ can name them.
#pragma once

namespace rb {

// Safe to call again.
void RegisterProgressionComponents();

}  // namespace rb
