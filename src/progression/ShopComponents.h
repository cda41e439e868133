// Registers the components of the ball and shop layouts with the component registry.
#pragma once

namespace rb {

void RegisterShopComponents();

}  // namespace rb
