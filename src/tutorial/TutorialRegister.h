// The tutorials the overlay knows, read from data/TutorialRegister.json and looked up by key.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "tutorial/TutorialInfor.h"

namespace rb {

class TutorialRegister {
 public:
  std::vector<TutorialInfor> Infors;

  // The first tutorial whose Key is exactly `key`, or nullptr.
  TutorialInfor* Find(const std::string& key);
  TutorialInfor* Find(TutorialKey key) { return Find(TutorialKeyName(key)); }

  // {"Infors": [{"Key": "ActivePowerupBomb", "DescriptInfor": [{...}, ...]}, ...]}
  void LoadAsset(const Json& json, const std::string& source);
};

// The same records in list form, as the content tools keep them; the game reads the register.
class TutorialData {
 public:
  std::vector<TutorialInfor> Data;
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
