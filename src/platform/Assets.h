// Content by name from data/ ("mapdata.json", "Map/gamedata"). Roots are searched in order, so a
// folder given first replaces shipped assets of the same name. Names are relative, without "..".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rb {

class Assets {
 public:
  static void SetRoots(std::vector<std::string> roots);
  static void AddOverrideRoot(const std::string& root);  // searched before the others
  static const std::vector<std::string>& Roots();
  // The text of an asset; tries the name as given, then with ".json" and ".txt". Logs and
  // returns nothing when the name is unknown or unsafe.
  static std::optional<std::string> LoadText(const std::string& name);
  static bool Exists(const std::string& name);
  // The file path an asset resolves to, or nothing.
  static std::optional<std::string> Resolve(const std::string& name);
};

}  // namespace rb
