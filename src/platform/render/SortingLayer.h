// The named drawing layers of world renderers, back to front. "Default" always exists.
#pragma once

#include <string>
#include <vector>

namespace rb {

class SortingLayer {
 public:
  // Replaces the list (back to front). "Default" is put first when the list lacks it.
  static void SetLayers(const std::vector<std::string>& namesBackToFront);
  static const std::vector<std::string>& layers();
  // The position of `name` in the list; an unknown name is logged once and sorts as "Default".
  static int GetLayerValueFromName(const std::string& name);
  static bool Exists(const std::string& name);
};

}  // namespace rb
