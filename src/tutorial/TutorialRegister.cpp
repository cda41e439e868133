// Reading the tutorial register.
#include "tutorial/TutorialRegister.h"

#include "platform/Debug.h"

namespace rb {
namespace {

// Shared by both loaders, which differ only in the member's name. Entries that FromJson refuses
// are left out, so the result may be shorter than the list.
std::vector<TutorialInfor> ReadList(const Json& json, const char* member,
                                    const std::string& source) {
  std::vector<TutorialInfor> out;
  auto list = json.is_object() ? json.find(member) : json.end();
  // The object test is repeated because `list` is only a placeholder when json isn't an object.
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    Debug::LogWarning("[Tutorial] " + source + ": no list \"" + member + "\"; no tutorials");
    return out;
  }
  for (size_t i = 0; i < list->size(); ++i)
    if (auto infor = TutorialInfor::FromJson(
            (*list)[i], source + ": " + member + "[" + std::to_string(i) + "]"))
      out.push_back(std::move(*infor));
  return out;
}

}  // namespace

TutorialInfor* TutorialRegister::Find(const std::string& key) {
  // The pointer leads into Infors, so loading again or changing the list makes it invalid.
  for (TutorialInfor& infor : Infors)
    if (infor.Key == key) return &infor;
  return nullptr;
}

void TutorialRegister::LoadAsset(const Json& json, const std::string& source) {
  Infors = ReadList(json, "Infors", source);
}

void TutorialData::LoadAsset(const Json& json, const std::string& source) {
  Data = ReadList(json, "Data", source);
}

}  // namespace rb
