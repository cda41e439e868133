// Reading the sort level texts.
#include "sort/BrickSortLoader.h"

#include <cctype>
#include <charconv>

#include "platform/Debug.h"

namespace rb {
namespace {

// The casts matter: isspace is undefined for a negative char, which a byte of non-ASCII text can
// be. A text of nothing but spaces comes back empty.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A decimal integer with an optional sign; nothing else in the (trimmed) token.
bool ParseToken(std::string_view token, int& out) {
  std::string_view t = Trim(token);
  if (t.empty()) return false;
  const char* first = t.data();
  const char* last = t.data() + t.size();
  // from_chars takes a leading minus but not a plus, so the plus is stepped over here.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  // Both tests are needed: ec catches a number too large for int, while ptr catches leftovers, as
  // in "12x", where parsing stops at the x.
  return ec == std::errc() && ptr == last;
}

std::string TokenProblem(int index, std::string_view token) {
  return "token " + std::to_string(index) + ": \"" + std::string(Trim(token)) + "\"";
}

// Calls `visit(index, token)` for every comma-separated token of `text`, empty ones included;
// stops early when `visit` returns false.
template <class Visit>
bool ForEachToken(std::string_view text, Visit visit) {
  // A text with n commas gives n + 1 tokens: "1,,2" visits 0 "1", 1 "" and 2 "2", and an empty
  // text visits one empty token.
  int index = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string_view::npos ? text.size() : comma;
    if (!visit(index, text.substr(start, end - start))) return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
    ++index;
  }
}

}  // namespace

SortTubeLists BrickSortLoader::InitOutput(const std::string& data) {
  // Sized from the length alone, before any token is read: "1,2,3,4,5,6,7,8" has 15 characters, so
  // 16 / 9 + 2 = 3 lists, two for the tokens and one left empty.
  const size_t count = (data.size() + 1) / 9 + 2;
  SortTubeLists output(count);
  for (auto& list : output) list.reserve(kTokensPerTube);
  return output;
}

bool BrickSortLoader::ReadTokens(const std::string& str, std::vector<SortToken>& tokens,
                                 std::string* problem) {
  return ForEachToken(str, [&](int index, std::string_view token) {
    // Skipped but still counted in the index, so the tokens after a blank stay in their own tubes.
    if (Trim(token).empty()) return true;  // an unfilled place
    int value = 0;
    if (!ParseToken(token, value)) {
      if (problem) *problem = TokenProblem(index, token);
      return false;
    }
    tokens.push_back({index, value});
    return true;
  });
}

bool BrickSortLoader::ConvertDataToInt(const std::string& str, SortTubeLists& output,
                                       std::string* problem) {
  // The whole text is parsed before `output` is touched, so a bad token leaves it unchanged. A
  // group without a list is found only while filling, when earlier values are already in place.
  std::vector<SortToken> tokens;
  if (!ReadTokens(str, tokens, problem)) return false;
  for (const SortToken& token : tokens) {
    // Token 9 goes to group 9 / 4 = 2, the third tube; the message below counts tubes from 1 and
    // so would call it tube 3.
    const size_t group = static_cast<size_t>(token.index / kTokensPerTube);
    if (group >= output.size()) {
      if (problem)
        *problem = "token " + std::to_string(token.index) + ": tube " + std::to_string(group + 1) +
                   " of tokens, but the text makes only " + std::to_string(output.size()) +
                   " tube lists";
      return false;
    }
    output[group].push_back(token.value);
  }
  return true;
}

bool BrickSortLoader::ConvertDataToInt(const std::string& str, std::vector<int>& list,
                                       std::string* problem) {
  std::vector<SortToken> tokens;
  // The result is held back until the tokens are copied, since those read before a failure are
  // still handed over.
  const bool ok = ReadTokens(str, tokens, problem);
  for (const SortToken& token : tokens) list.push_back(token.value);
  return ok;
}

std::optional<SortTubeLists> BrickSortLoader::ReadLevel(int cLevel, std::string* problem) const {
  // The size becomes an int before 2 is taken off, so an empty list gives -2 and refuses every
  // level instead of wrapping round. With 5 texts, levels 0 to 3 pass.
  if (cLevel < 0 || cLevel > static_cast<int>(MapText.size()) - 2) {
    if (problem)
      *problem = "no level text (" + std::to_string(LevelCount()) + " levels are loaded)";
    return std::nullopt;
  }
  // Trimmed before InitOutput, because stray spaces or a final line break would add to the length
  // and could make an extra tube.
  const std::string data(Trim(MapText[static_cast<size_t>(cLevel)]));
  SortTubeLists output = InitOutput(data);
  if (!ConvertDataToInt(data, output, problem)) return std::nullopt;
  return output;
}

std::optional<SortTubeLists> BrickSortLoader::LoadData(int cLevel) const {
  std::string problem;
  auto lists = ReadLevel(cLevel, &problem);
  if (!lists) Debug::LogError(source_ + ": MapText[" + std::to_string(cLevel) + "]: " + problem);
  return lists;
}

void BrickSortLoader::LogArray(const SortTubeLists& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (int value : row) text += std::to_string(value) + " ";
    text += "\n";
  }
  Debug::LogError(text);
}

void BrickSortLoader::LoadAsset(const Json& json, const std::string& source) {
  source_ = source;
  if (!json.is_object()) {
    Debug::LogError(source + ": the sort levels are not an object; no levels");
    return;
  }
  // A missing maxLevel keeps the present value without a message; one of the wrong type keeps it
  // and logs.
  if (auto it = json.find("maxLevel"); it != json.end()) {
    if (it->is_number_integer())
      maxLevel = it->get<int>();
    else
      Debug::LogError(source + ": maxLevel is not a whole number; " + std::to_string(maxLevel) +
                      " is used");
  }
  // From here on the old texts are gone, so a missing or malformed MapText leaves no levels. The
  // return above for a non-object comes earlier and keeps them.
  MapText.clear();
  auto it = json.find("MapText");
  if (it == json.end()) return;
  if (!it->is_array()) {
    Debug::LogError(source + ": MapText is not a list; no levels");
    return;
  }
  for (size_t i = 0; i < it->size(); ++i) {
    const Json& entry = (*it)[i];
    if (entry.is_string()) {
      MapText.push_back(entry.get<std::string>());
    } else {
      // Kept in place, so the later levels keep their numbers; it reads as a refused text.
      Debug::LogError(source + ": MapText[" + std::to_string(i) + "] is not a text");
      MapText.push_back("?");
    }
  }
}

Json BrickSortLoader::ToJson() const {
  Json json = Json::object();
  json["maxLevel"] = maxLevel;
  json["MapText"] = MapText;
  return json;
}

}  // namespace rb
