// Registers the interface's components with the component registry, so layouts can name them
// (`component ConfirmPopup`, `button ButtonExplorer`). Layers above the interface register their
// own screens the same way before their layouts are built.
#pragma once

#include <string>

namespace rb {

class UiComponents {
 public:
  // Safe to call again: registers once.
  static void RegisterAll();
  // The kinds a layout may give to `button`.
  static bool IsButtonKind(const std::string& name);
};

}  // namespace rb
