// The sort screens' components, for the layouts in data/ui/ that name them.
#pragma once

namespace rb {

void RegisterSortScreens();

}  // namespace rb
