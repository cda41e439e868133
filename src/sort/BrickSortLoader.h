// The sort levels: one text per level of comma-separated colour ids, four tokens a tube. Token j
// (empty tokens counted) belongs to tube j / 4; a blank token leaves its place unfilled, so a
// tube may hold fewer than four pieces. A tube's first value is its top piece. A text of trimmed
// length L makes (L + 1) / 9 + 2 tube lists (whole division); lists that no token reaches are
// empty tubes, and a text with more token groups than lists is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace rb {

// One list of colour ids per tube, top piece first.
using SortTubeLists = std::vector<std::vector<int>>;

// A filled place of a level text: the token's index (empty tokens counted) and its id.
struct SortToken {
  int index = 0;
  int value = 0;
};

class BrickSortLoader {
 public:
  static constexpr int kTokensPerTube = 4;

  int maxLevel = 200;                // the highest level index the unlock may reach
  std::vector<std::string> MapText;  // entry i is level i; the last entry is never loaded

  // The tube lists of `cLevel`, or nothing when `cLevel` is negative or above the text count
  // minus 2, or when its text is refused; a refused text is logged with its place
  // ("<source>: MapText[17]: token 9: \"x\"").
  std::optional<SortTubeLists> LoadData(int cLevel) const;
  // The same without logging; `problem` says what is wrong with the text ("token 9: \"x\"").
  std::optional<SortTubeLists> ReadLevel(int cLevel, std::string* problem = nullptr) const;
  // Levels that LoadData can be asked for: every text but the last.
  int LevelCount() const { return MapText.empty() ? 0 : static_cast<int>(MapText.size()) - 1; }

  // (length of `data` + 1) / 9 + 2 empty lists, each with room for four ids.
  static SortTubeLists InitOutput(const std::string& data);
  // Fills `output` from `str` by the format; false with the first problem in `problem` when a
  // token is not an integer or a token group has no list.
  static bool ConvertDataToInt(const std::string& str, SortTubeLists& output,
                               std::string* problem = nullptr);
  // Appends every non-blank token of `str` to `list`, ignoring the grouping; false (with the
  // tokens before it appended) at the first token that is not an integer.
  static bool ConvertDataToInt(const std::string& str, std::vector<int>& list,
                               std::string* problem = nullptr);
  // The filled tokens of a trimmed text in order; false with the first problem at a token that
  // is not an integer.
  static bool ReadTokens(const std::string& str, std::vector<SortToken>& tokens,
                         std::string* problem = nullptr);
  // Debug dump of `rows`: every value and a space, a line break after each row, as an error line.
  static void LogArray(const SortTubeLists& rows);

  void ClearData() { MapText.clear(); }
  // Editor tools; nothing to do at run time.
  void GetDataFromText() {}
  void InsertLevel() {}

  // The asset: {"maxLevel": N, "MapText": ["...", ...]}.
  void LoadAsset(const Json& json, const std::string& source);
  Json ToJson() const;
  // Names the asset in content errors.
  const std::string& Source() const { return source_; }
  void SetSource(std::string source) { source_ = std::move(source); }

 private:
  std::string source_ = "data/BrickSortLoader.json";
};

}  // namespace rb
