// Registers the components of the scenes and home layouts with the component registry.
#pragma once

namespace rb {

void RegisterHomeComponents();

}  // namespace rb
