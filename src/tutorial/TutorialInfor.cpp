// Tutorial records read from their content.
#include "tutorial/TutorialInfor.h"

#include <array>
#include <utility>

#include "platform/Debug.h"

namespace rb {
namespace {

// Indexed by the value of TutorialKey, so the order must follow the enum. The texts are also what
// TutorialController saves as done keys, so renaming one makes progress saved under the old name
// unknown.
constexpr std::array<const char*, 8> kKeyNames = {"None",
                                                  "ActivePowerupBomb",
                                                  "ActivePowerupRemoveBottom",
                                                  "ActivePowerupMoreBall",
                                                  "ActivePowerupShield",
                                                  "ActivePowerupUndo",
                                                  "ChooseClassicMode",
                                                  "ActiveBooster"};

// `where` is the path the callers build up, such as
// "...(ActiveBooster).DescriptInfor[0].PointerPos", so a warning leads straight to the member in
// the content.
void Warn(const std::string& where, const std::string& what) {
  Debug::LogWarning("[Tutorial] " + where + ": " + what + "; keeping the default");
}

// An absent member keeps the default silently, since content may leave out whatever it doesn't
// change; only a member of the wrong type is reported. ReadFlag, ReadInt and ReadEnum keep the
// same rule.
void ReadText(const Json& json, const char* name, std::string& out, const std::string& where) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if (it->is_string())
    out = it->get<std::string>();
  else
    Warn(where + "." + name, "expected a string");
}

void ReadFlag(const Json& json, const char* name, bool& out, const std::string& where) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if (it->is_boolean())
    out = it->get<bool>();
  else
    Warn(where + "." + name, "expected true or false");
}

void ReadInt(const Json& json, const char* name, int& out, const std::string& where) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if (it->is_number_integer())
    out = it->get<int>();
  else
    Warn(where + "." + name, "expected an integer");
}

// An enumeration member by name or by number; `names` lists the values in order from 0.
template <class E, size_t N>
bool ParseEnum(const Json& value, const std::array<const char*, N>& names, E& out) {
  // The range is tested before the cast, so `out` never gets a value outside the enumeration. With
  // the seven pointer sides 6 gives None, while 7 is refused and leaves `out` as it was.
  if (value.is_number_integer()) {
    const int64_t n = value.get<int64_t>();
    if (n < 0 || n >= static_cast<int64_t>(N)) return false;
    out = static_cast<E>(n);
    return true;
  }
  if (!value.is_string()) return false;
  // The index of the matching name becomes the value: "Bottom" is entry 3 of kPointerPositions and
  // so PointerPos::Bottom. The comparison is exact, including upper and lower case.
  for (size_t i = 0; i < N; ++i)
    if (value.get<std::string>() == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

template <class E, size_t N>
void ReadEnum(const Json& json, const char* name, const std::array<const char*, N>& names, E& out,
              const std::string& where) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if (!ParseEnum(*it, names, out)) Warn(where + "." + name, "unknown value " + it->dump());
}

// Each of these tables must list its names in the order of the enum's values, because ParseEnum
// turns a position into a value. A new enum value needs its name at the same place here.
constexpr std::array<const char*, 3> kTargetTypes = {"NeedTarget", "KeepOldTarget", "None"};
constexpr std::array<const char*, 3> kHighlightTypes = {"Target", "Detail", "None"};
constexpr std::array<const char*, 2> kDescriptTypes = {"TapToNext", "ClickTarget"};
constexpr std::array<const char*, 7> kPointerPositions = {"TopRight", "BottomLeft", "Top", "Bottom",
                                                          "Left",     "Right",      "None"};
constexpr std::array<const char*, 1> kCharacters = {"None"};

// Starts from the struct's defaults, so a step without a Description shows "New description", and
// one with an empty text has no dialog. Target isn't read, as it is a scene object assigned at run
// time.
TutorialDescriptInfor StepFromJson(const Json& json, const std::string& where) {
  TutorialDescriptInfor step;
  ReadText(json, "Description", step.Description, where);
  ReadEnum(json, "TargetType", kTargetTypes, step.TargetType, where);
  ReadFlag(json, "IsPause", step.IsPause, where);
  ReadEnum(json, "HighlightType", kHighlightTypes, step.HighlightType, where);
  ReadEnum(json, "DescriptType", kDescriptTypes, step.DescriptType, where);
  ReadEnum(json, "PointerPos", kPointerPositions, step.PointerPos, where);
  ReadEnum(json, "MainCharacter", kCharacters, step.MainCharacter, where);
  return step;
}

}  // namespace

std::string TutorialKeyName(TutorialKey key) {
  const auto i = static_cast<size_t>(key);
  // The unsigned cast turns a negative value into a huge index, so it fails the same test as one
  // past the end; a key of 12 gives "12".
  return i < kKeyNames.size() ? kKeyNames[i] : std::to_string(static_cast<int>(key));
}

// Only a value that isn't an object or has no Key loses the whole tutorial. Every other error
// costs just the member or step concerned.
std::optional<TutorialInfor> TutorialInfor::FromJson(const Json& json, const std::string& where) {
  if (!json.is_object()) {
    Debug::LogWarning("[Tutorial] " + where + ": expected an object; the tutorial is left out");
    return std::nullopt;
  }
  TutorialInfor infor;
  ReadText(json, "Key", infor.Key, where);
  if (infor.Key.empty()) {
    Debug::LogWarning("[Tutorial] " + where + ": no Key; the tutorial is left out");
    return std::nullopt;
  }
  // From here on the key is known, so warnings name the tutorial as well as its place in the list.
  const std::string at = where + "(" + infor.Key + ")";
  ReadText(json, "NeedToDoneKey", infor.NeedToDoneKey, at);
  ReadText(json, "NotShowWhenHasKey", infor.NotShowWhenHasKey, at);
  if (auto steps = json.find("DescriptInfor"); steps != json.end()) {
    if (!steps->is_array()) {
      Warn(at + ".DescriptInfor", "expected a list");
    } else {
      for (size_t i = 0; i < steps->size(); ++i) {
        const std::string stepAt = at + ".DescriptInfor[" + std::to_string(i) + "]";
        // A dropped entry moves the later steps down: if entry 1 is no object, entry 2 becomes
        // step 1. Targets are assigned by the resulting index, while the warning gives the index
        // in the content.
        if ((*steps)[i].is_object())
          infor.DescriptInfor.push_back(StepFromJson((*steps)[i], stepAt));
        else
          Warn(stepAt, "expected an object");
      }
    }
  }
  // Unlike the steps, a Character member that isn't a list, or an entry that isn't known, is
  // passed over without a warning.
  if (auto characters = json.find("Character"); characters != json.end() && characters->is_array())
    for (const Json& c : *characters) {
      CharacterTutorial character = CharacterTutorial::None;
      if (ParseEnum(c, kCharacters, character)) infor.Character.push_back(character);
    }
  ReadFlag(json, "IsSkip", infor.IsSkip, at);
  ReadFlag(json, "SaveEndStage", infor.SaveEndStage, at);
  ReadFlag(json, "SaveWhenStart", infor.SaveWhenStart, at);
  ReadInt(json, "SaveAtStep", infor.SaveAtStep, at);
  return infor;
}

}  // namespace rb
