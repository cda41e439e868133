// The level data asset: per level, the brick ids and values as comma-separated text (nine cells
// a row, top row first) and the ball count; plus the design-time import of the ball counts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace rb {

class TemplateCached;

class LoadResource {
 public:
  static constexpr const char* NAME_FILE = "mapdata";
  static constexpr const char* BallCountResource = "Map/gamedata";
  static constexpr int kDefaultBallCount = 55;
  static constexpr int kColumns = 9;
  // Rows of id 0 every level ends with: matrix row 0 and the two rows below the matrix.
  static constexpr int kEmptyBottomRows = 3;
  // The tallest board the game builds, and the largest volley a level may give: beyond them the
  // board's square matrix or the balls would take more memory than any playable level needs.
  // (A classic board, 208 rows, is well inside.)
  static constexpr int kMaxRows = 500;
  static constexpr int kMaxBallCount = 1000;
  static constexpr int numberStart = 100;
  static constexpr int numberMax = 100;

  int activeColCount = kColumns;
  int maxLevel = 1000;
  std::vector<std::string> dataID;
  std::vector<std::string> dataValue;
  std::vector<int> dataBallCount;  // empty: every level has 55 balls

  // The level data in use: the one ResourceManager holds, else the one set last, else the
  // asset "mapdata" read once (empty when it is missing or broken).
  static LoadResource* Instance();
  static void SetInstance(std::shared_ptr<LoadResource> data);
  // Forgets the data read from the assets, so the next Instance() reads them again.
  static void ResetInstance();

  // Reads the asset; `source` names it in content errors ("data/mapdata.json").
  void LoadAsset(const Json& json, const std::string& source);
  Json ToJson() const;
  const std::string& Source() const { return source_; }

  int LevelMax() const { return static_cast<int>(dataID.size()); }
  int MaxLevel() const { return maxLevel; }

  // Appends the ids and values of `level`. A level out of range, taller than kMaxRows, or whose
  // lists are not whole rows of nine or differ in length, is refused: nothing is appended, false
  // is returned and the place is logged. A cell that does not parse is logged and read as an
  // empty cell.
  bool GetBoard(std::vector<int>& arrayID, std::vector<int>& arrayValue, int level) const;
  // Splits at "," and appends each piece as a decimal integer; a piece that does not parse is
  // logged under `context` and appended as 0.
  static std::vector<int>& ConvertDataToInt(const std::string& str, std::vector<int>& list,
                                            const std::string& context = "");

  // The ball count of the profile's current level (1 in the classic mode).
  int GetCurrentBallCount() const;
  // In the classic mode `level` itself. A count above kMaxBallCount gives 55, logged.
  int GetBallCount(int level) const;

  // Content problems of one level, each naming its place; empty when it can be played. Ids are
  // checked against `templates` when given.
  std::vector<std::string> CheckLevel(int level, const TemplateCached* templates = nullptr) const;

  // Design-time: fills dataBallCount from the text resource "Map/gamedata" (55 each when it is
  // missing). Returns false when the resource is missing.
  bool ImportBallCount();

 private:
  std::string BallCountPlace(int level) const {
    return source_ + ": dataBallCount[" + std::to_string(level) + "]";
  }

  std::string source_ = "data/mapdata.json";
};

// Ball counts from "stageinfo N, count" entries for N = 1..maxLevel: entry N-1 is the count of
// the first "stageinfo N" (letters in any case, N a whole number). An entry that is missing or
// does not parse gives 55 and a log line.
std::vector<int> ImportBallCounts(const std::string& text, int maxLevel);

}  // namespace rb
