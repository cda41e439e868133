// The classic mode's stages of difficulty and its row generator (the data asset
// "ClassicModeData"): when a play starts, 200 rows are made, one per turn, each with bricks of
// life turn or 2 x turn, and special bricks whose chance grows with every row they stay away.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace rb {

// One way of filling the ordinary cells of a row.
struct NormalBlockItemInfo {
  int numberX = 0;    // cells of life turn
  int numberY = 0;    // cells of life 2 x turn
  float percent = 0;  // chance weight, in percent
  int NumberX() const { return numberX; }
  int NumberY() const { return numberY; }
  float Percent() const { return percent; }
};

struct NormalBlockInfo {
  std::vector<int> blockIds;  // ids of ordinary cells, beside id 1
  std::vector<NormalBlockItemInfo> normalBlockItemInfo;
  const std::vector<int>& BlockIds() const { return blockIds; }

  // Appends the ordinary ids of a row to `blockContainer`, leaving one cell out when `hasSkill`
  // (a special brick takes its place); `numberX2` counts the doubled cells asked for.
  void GenBlocks(std::vector<int>& blockContainer, bool hasSkill, int& numberX2) const;
  // The item whose running sum of percents first reaches a draw from 0 to 100; the first item
  // when none does. Stages are checked to have at least one.
  const NormalBlockItemInfo& GetBlockItem() const;
};

// One category of special bricks: one of `blocks` joins a row with `percent` chance, plus the
// category's pity bonus.
struct OtherBlockInfo {
  float percent = 0;
  std::vector<int> blocks;
  float Percent() const { return percent; }
  const std::vector<int>& Blocks() const { return blocks; }
};

struct ClassicModeInfo {
  int level = 0;  // the last turn the stage applies to
  NormalBlockInfo normalBlock;
  std::vector<OtherBlockInfo> otherBlock;
  int Level() const { return level; }
  const NormalBlockInfo& NormalBlock() const { return normalBlock; }
  const std::vector<OtherBlockInfo>& OtherBlock() const { return otherBlock; }
};

class ClassicModeData {
 public:
  static constexpr int kRows = 200;      // generated rows of a play
  static constexpr int kEmptyRows = 8;   // empty rows under them
  static constexpr int kColumns = 9;     // cells per row
  static constexpr int kCategories = 3;  // special categories a stage may have
  static constexpr int kPityStep = 2;    // percent a category gains per row it stays away
  static constexpr const char* kAsset = "ClassicModeData";

  std::vector<ClassicModeInfo> classicModeInfos;
  int numberX2 = 0;
  std::array<int, kCategories> bonusPercent{};
  std::vector<int> IDs;
  std::vector<int> Values;
  std::vector<int> blockTargets;

  const std::vector<ClassicModeInfo>& ClassicModeInfos() const { return classicModeInfos; }
  int NumberX2() const { return numberX2; }
  void SetNumberX2(int value) { numberX2 = value; }
  const std::vector<int>& BlockTargets() const { return blockTargets; }

  struct Board {
    const std::vector<int>& ids;
    const std::vector<int>& values;
  };
  // A new board of 200 rows above the eight empty ones, top row first, nine cells a row.
  Board GetBoard();
  void Load(int maxLevel);
  // Appends the row of `turn` to IDs and Values.
  void OnBoardChanged(int turn);
  // Draws each category in order; true when one other than the last fired (its brick then
  // takes an ordinary cell's place).
  bool GenOtherBlock(const std::vector<OtherBlockInfo>& otherInfo);
  void GenNormalBlock(const NormalBlockInfo& normalInfo, bool hasSkill);
  // Fills, shuffles and writes the row with the lives of `turn`.
  void SetProperty(int turn);
  void FullBlock();
  void ShuffArray();
  void CleanBlock();
  // `value` is an id of the first stage's ordinary cells (the doubled cells are among these).
  bool IsNormalBlock(int value) const;
  // For design use: the name and the numbers on the error log.
  static void LogArray(const std::vector<int>& list, const std::string& name);

  // The stage of `turn`: the first whose level reaches it; null when none does.
  const ClassicModeInfo* StageOf(int turn) const;

  // What keeps these stages from making a board, each naming its place in the asset
  // ("data/ClassicModeData.json: classicModeInfos[2].otherBlock: ..."); empty when a play can
  // start. Checked again on every call, so stages edited in code are judged as they stand.
  std::vector<std::string> Problems() const;
  bool IsPlayable() const { return Problems().empty(); }
  // The most cells a row of `item` can hold with `categories` special categories.
  static int MostCells(const NormalBlockItemInfo& item, int categories);

  // Reads the stages; anything that does not read is kept as a problem, never guessed.
  void LoadAsset(const Json& json, const std::string& source);
  const std::string& Source() const { return source_; }

 private:
  std::string source_ = "data/ClassicModeData.json";
  std::vector<std::string> readProblems_;
};

}  // namespace rb
