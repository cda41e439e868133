// Level data: reading the asset, decoding a level's cells, checking a level and importing the
// ball counts from the design text.
#include "board/LoadResource.h"

#include <cctype>
#include <charconv>
#include <map>

#include "board/BlockView.h"
#include "board/TemplateCached.h"
#include "core/DataAsset.h"
#include "game/IngameData.h"
#include "platform/Assets.h"
#include "platform/Debug.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {
namespace {

// A local static is built on first use, so it does not depend on the order in which other globals
// start up. The reference lets callers assign or reset the pointer itself.
std::shared_ptr<LoadResource>& Shared() {
  static std::shared_ptr<LoadResource> shared;
  return shared;
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// from_chars accepts neither leading spaces nor a plus sign, so both are removed first. The whole
// text must be used up: " +7 " gives 7, while "12x" and a number too large for int fail. After a
// failure `out` may still have been written, as with the 12 of "12x", so callers must not rely on
// it.
bool ParseInt(std::string_view text, int& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  const char* first = t.data();
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), out);
  return ec == std::errc() && ptr == t.data() + t.size();
}

int CurrentLevel() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->PlayerInfo().cLevel : 0;
}

// Reads a list of strings; a wrong entry is logged and read as "".
std::vector<std::string> ReadStrings(const Json& json, const char* field,
                                     const std::string& source) {
  std::vector<std::string> out;
  auto it = json.find(field);
  if (it == json.end()) return out;
  if (!it->is_array()) {
    Debug::LogError(source + ": " + field + " is not a list; no levels read from it");
    return out;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& entry = (*it)[i];
    if (entry.is_string()) {
      out.push_back(entry.get<std::string>());
    } else {
      Debug::LogError(source + ": " + field + "[" + std::to_string(i) + "] is not a string");
      // The empty string keeps the place of the bad entry, so the levels after it stay at their
      // own index.
      out.emplace_back();
    }
  }
  return out;
}

}  // namespace

// The returned pointer does not own the data. When it comes from the shared copy, SetInstance or
// ResetInstance can release that object, so do not keep the pointer across those calls.
LoadResource* LoadResource::Instance() {
  if (ResourceManager* resources = ResourceManager::instance())
    if (resources->loadResource) return resources->loadResource;
  auto& shared = Shared();
  if (!shared) shared = LoadDataAsset<LoadResource>(NAME_FILE);
  return shared.get();
}

void LoadResource::SetInstance(std::shared_ptr<LoadResource> data) {
  Shared() = std::move(data);
}

void LoadResource::ResetInstance() {
  Shared().reset();
}

void LoadResource::LoadAsset(const Json& json, const std::string& source) {
  source_ = source;
  if (!json.is_object()) {
    Debug::LogError(source + ": the level data is not an object; no levels");
    return;
  }
  // Decoding always works with kColumns, so another width in the asset is logged and then replaced
  // by 9 rather than obeyed.
  if (auto it = json.find("activeColCount"); it != json.end()) {
    if (it->is_number_integer()) activeColCount = it->get<int>();
    if (activeColCount != kColumns)
      Debug::LogError(source + ": activeColCount must be 9; rows of 9 are read");
    activeColCount = kColumns;
  }
  if (auto it = json.find("maxLevel"); it != json.end() && it->is_number_integer())
    maxLevel = it->get<int>();
  dataID = ReadStrings(json, "dataID", source);
  dataValue = ReadStrings(json, "dataValue", source);
  dataBallCount.clear();
  if (auto it = json.find("dataBallCount"); it != json.end()) {
    if (!it->is_array()) {
      Debug::LogError(source + ": dataBallCount is not a list; every level has 55 balls");
    } else {
      for (size_t i = 0; i < it->size(); ++i) {
        const Json& entry = (*it)[i];
        if (entry.is_number_integer()) {
          dataBallCount.push_back(entry.get<int>());
        } else {
          Debug::LogError(source + ": dataBallCount[" + std::to_string(i) +
                          "] is not a whole number; 55 balls");
          // Pushing the default instead of skipping the entry keeps later counts lined up with
          // their levels.
          dataBallCount.push_back(kDefaultBallCount);
        }
      }
    }
  }
  // A difference in length is only logged here, and loading goes on. GetBoard later refuses just
  // those levels that have ids but no values.
  if (dataValue.size() != dataID.size())
    Debug::LogError(source + ": dataID has " + std::to_string(dataID.size()) +
                    " levels but dataValue has " + std::to_string(dataValue.size()));
}

Json LoadResource::ToJson() const {
  Json json = Json::object();
  json["activeColCount"] = activeColCount;
  json["maxLevel"] = maxLevel;
  json["dataID"] = dataID;
  json["dataValue"] = dataValue;
  json["dataBallCount"] = dataBallCount;
  return json;
}

// Adds to `list` without clearing it. Blank text adds nothing, which lets GetBoard tell a level
// without cells from one with bad cells. Otherwise each comma separates two pieces, empty ones
// included: "1,,3" gives 1, 0, 3 and "1,2," gives 1, 2, 0, with a log line for each empty piece.
std::vector<int>& LoadResource::ConvertDataToInt(const std::string& str, std::vector<int>& list,
                                                 const std::string& context) {
  if (Trim(str).empty()) return list;
  size_t start = 0;
  int cell = 0;
  while (true) {
    size_t comma = str.find(',', start);
    std::string_view piece(str.data() + start,
                           (comma == std::string::npos ? str.size() : comma) - start);
    int value = 0;
    if (!ParseInt(piece, value)) {
      Debug::LogError((context.empty() ? std::string("level data") : context) + ": cell " +
                      std::to_string(cell) + ": \"" + Trim(piece) +
                      "\" is not a number; read as 0");
      // Needed because ParseInt can leave a partial number behind when it fails: "12x" would
      // otherwise be stored as 12.
      value = 0;
    }
    list.push_back(value);
    ++cell;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return list;
}

// Both texts are decoded into local lists, and the caller's lists are touched only after the last
// check has passed. That is how a refused level leaves them unchanged. Levels count from 0.
bool LoadResource::GetBoard(std::vector<int>& arrayID, std::vector<int>& arrayValue,
                            int level) const {
  if (level < 0 || level >= LevelMax()) {
    Debug::LogError(source_ + ": level " + std::to_string(level) + " is out of range (" +
                    std::to_string(LevelMax()) + " levels)");
    return false;
  }
  // LevelMax counts dataID alone, so dataValue needs its own bounds check before it is indexed.
  if (level >= static_cast<int>(dataValue.size())) {
    Debug::LogError(source_ + ": dataValue[" + std::to_string(level) + "] is missing");
    return false;
  }
  const std::string idPlace = source_ + ": dataID[" + std::to_string(level) + "]";
  const std::string valuePlace = source_ + ": dataValue[" + std::to_string(level) + "]";
  std::vector<int> ids, values;
  ConvertDataToInt(dataID[level], ids, idPlace);
  ConvertDataToInt(dataValue[level], values, valuePlace);
  if (ids.empty()) {
    Debug::LogError(idPlace + ": the level has no cells");
    return false;
  }
  // For example, 20 cells leave a remainder of 2 and are refused, while 18 cells make two rows.
  if (ids.size() % kColumns != 0) {
    Debug::LogError(idPlace + ": " + std::to_string(ids.size()) + " cells are not whole rows of 9");
    return false;
  }
  // The limit itself is allowed: 4500 cells are 500 rows and pass, 4509 cells are 501 rows and do
  // not.
  if (ids.size() / kColumns > static_cast<size_t>(kMaxRows)) {
    Debug::LogError(idPlace + ": " + std::to_string(ids.size() / kColumns) +
                    " rows, more than the " + std::to_string(kMaxRows) + " a level may have");
    return false;
  }
  if (values.size() != ids.size()) {
    Debug::LogError(valuePlace + ": " + std::to_string(values.size()) + " values for " +
                    std::to_string(ids.size()) + " cells");
    return false;
  }
  arrayID.insert(arrayID.end(), ids.begin(), ids.end());
  arrayValue.insert(arrayValue.end(), values.begin(), values.end());
  return true;
}

int LoadResource::GetCurrentBallCount() const {
  if (IngameData::currentGameMode == GameMode::Classic) return 1;
  return GetBallCount(CurrentLevel());
}

// An empty list is a normal state and gives the default silently, whereas a list that is too short
// for `level` is logged as a content error. The classic mode returns before either test, so it
// needs no list at all.
int LoadResource::GetBallCount(int level) const {
  if (IngameData::currentGameMode == GameMode::Classic) return level;
  if (dataBallCount.empty()) return kDefaultBallCount;
  if (level < 0 || level >= static_cast<int>(dataBallCount.size())) {
    Debug::LogError(source_ + ": dataBallCount has no entry " + std::to_string(level) +
                    "; 55 balls");
    return kDefaultBallCount;
  }
  // 1000 is still accepted; 1001 falls back to 55.
  if (dataBallCount[level] > kMaxBallCount) {
    Debug::LogError(BallCountPlace(level) + ": " + std::to_string(dataBallCount[level]) +
                    " balls, more than the " + std::to_string(kMaxBallCount) +
                    " a level may have; 55 balls");
    return kDefaultBallCount;
  }
  return dataBallCount[level];
}

std::vector<std::string> LoadResource::CheckLevel(int level,
                                                  const TemplateCached* templates) const {
  std::vector<std::string> problems;
  // GetBoard reports its refusals only through the log, so a temporary sink gathers those error
  // messages as problems while it runs.
  int sink = Debug::AddSink([&](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Error) problems.push_back(message);
  });
  std::vector<int> ids, values;
  bool ok = GetBoard(ids, values, level);
  // The sink holds a reference to the local `problems`, so it has to be removed before either
  // return below.
  Debug::RemoveSink(sink);
  if (!ok) return problems;

  const std::string idPlace = source_ + ": dataID[" + std::to_string(level) + "]";
  const int rows = static_cast<int>(ids.size()) / kColumns;
  if (rows < kEmptyBottomRows + 1)
    problems.push_back(idPlace + ": " + std::to_string(rows) + " rows; a level needs at least " +
                       std::to_string(kEmptyBottomRows + 1));
  for (size_t k = 0; k < ids.size(); ++k) {
    const int id = ids[k];
    if (id == BlockId::Empty) continue;
    const std::string place = idPlace + ": cell " + std::to_string(k);
    if (id < 0) {
      problems.push_back(place + ": id " + std::to_string(id) + " is negative");
      // A negative id is reported once; the row, template and life checks would add nothing useful
      // for it.
      continue;
    }
    // Integer division turns the cell index into a row counted from the top. With 36 cells there
    // are 4 rows and only row 0 may hold bricks, so cell 8 passes and cell 9 is reported.
    if (static_cast<int>(k) / kColumns >= rows - kEmptyBottomRows)
      problems.push_back(place + ": id " + std::to_string(id) +
                         " in the last three rows, which must stay empty");
    if (templates && !templates->GetBlock(id))
      problems.push_back(place + ": id " + std::to_string(id) + " has no brick template");
    // Lasers and the extra ball are exempt from the life check, so a value of 0 is accepted for
    // them.
    const bool lifeFromValue = !BlockId::IsLaser(id) && id != BlockId::ExtraBall;
    if (lifeFromValue && values[k] <= 0)
      problems.push_back(source_ + ": dataValue[" + std::to_string(level) + "]: cell " +
                         std::to_string(k) + ": life " + std::to_string(values[k]) +
                         " is not above 0");
  }
  // Without a list each level uses the default count, so there is nothing to check.
  if (!dataBallCount.empty()) {
    if (level >= static_cast<int>(dataBallCount.size()))
      problems.push_back(source_ + ": dataBallCount has no entry " + std::to_string(level));
    else if (dataBallCount[level] <= 0 || dataBallCount[level] > kMaxBallCount)
      problems.push_back(
          BallCountPlace(level) + ": " + std::to_string(dataBallCount[level]) + " balls" +
          (dataBallCount[level] > 0
               ? ", more than the " + std::to_string(kMaxBallCount) + " a level may have"
               : ""));
  }
  return problems;
}

bool LoadResource::ImportBallCount() {
  dataBallCount.clear();
  auto text = Assets::LoadText(BallCountResource);
  if (!text) {
    Debug::LogError(std::string(BallCountResource) + " is missing; every level gets 55 balls");
    // The count is converted to an unsigned size, so a negative maxLevel must become 0 here or it
    // would ask for an enormous list.
    dataBallCount.assign(maxLevel > 0 ? maxLevel : 0, kDefaultBallCount);
    return false;
  }
  dataBallCount = ImportBallCounts(*text, maxLevel);
  return true;
}

// Works in two passes: the first collects the text of each stage's count by number, the second
// walks stages 1 to maxLevel and parses them. Entries may therefore come in any order, and those
// beyond maxLevel are ignored. "StageInfo 3, 60" ends up as 60 at index 2.
std::vector<int> ImportBallCounts(const std::string& text, int maxLevel) {
  const std::string place = LoadResource::BallCountResource;
  // Lowering changes bytes one for one, so positions found in this copy are also valid in `text`.
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  // The first entry of each stage number wins.
  std::map<int, std::string> entries;
  static constexpr std::string_view kKey = "stageinfo";
  for (size_t at = lower.find(kKey); at != std::string::npos; at = lower.find(kKey, at + 1)) {
    size_t p = at + kKey.size();
    while (p < lower.size() && (lower[p] == ' ' || lower[p] == '\t')) ++p;
    size_t digits = p;
    while (p < lower.size() && std::isdigit(static_cast<unsigned char>(lower[p]))) ++p;
    if (p == digits) continue;
    int stage = 0;
    // A stage number too large for int is skipped without a log line.
    if (!ParseInt(std::string_view(lower).substr(digits, p - digits), stage)) continue;
    while (p < lower.size() && (lower[p] == ' ' || lower[p] == '\t')) ++p;
    // At most one separator is skipped, and it may be left out: "stageinfo 5 = 40" and "stageinfo
    // 5 40" both give 40.
    if (p < lower.size() && (lower[p] == ',' || lower[p] == ':' || lower[p] == '=')) ++p;
    size_t end = p;
    while (end < lower.size() && lower[end] != ',' && lower[end] != '\n' && lower[end] != '\r')
      ++end;
    // The piece is cut from the original text, so a log message quotes it with its own capitals.
    entries.emplace(stage, text.substr(p, end - p));
  }

  std::vector<int> counts;
  // First stage of the current run of missing entries, or -1 when no run is open. Runs are logged
  // as one line: with entries for 1 and 5 only, stages 2 to 4 share a message.
  int missingFrom = -1;
  auto reportMissing = [&](int upTo) {
    if (missingFrom < 0) return;
    std::string range = missingFrom == upTo
                            ? std::to_string(upTo)
                            : std::to_string(missingFrom) + " to " + std::to_string(upTo);
    Debug::LogError(place + ": no entry for stageinfo " + range + "; 55 balls");
    missingFrom = -1;
  };
  for (int stage = 1; stage <= maxLevel; ++stage) {
    auto it = entries.find(stage);
    if (it == entries.end()) {
      if (missingFrom < 0) missingFrom = stage;
      counts.push_back(LoadResource::kDefaultBallCount);
      continue;
    }
    // A found stage closes the run that ended just before it; with no open run this does nothing.
    reportMissing(stage - 1);
    int count = 0;
    if (!ParseInt(it->second, count) || count <= 0 || count > LoadResource::kMaxBallCount) {
      Debug::LogError(place + ": stageinfo " + std::to_string(stage) + ": \"" + Trim(it->second) +
                      "\" is not a ball count (1 to " +
                      std::to_string(LoadResource::kMaxBallCount) + "); 55 balls");
      // Also replaces whatever a failed parse or a count out of range left in `count`.
      count = LoadResource::kDefaultBallCount;
    }
    counts.push_back(count);
  }
  // Closes a run that reaches the last stage, which no later entry would report.
  reportMissing(maxLevel);
  return counts;
}

}  // namespace rb
