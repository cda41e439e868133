// The classic row generator and its stage checks: rows of life t and 2 t, the pity bonus of
// special bricks, the board's shape, and stage tables that cannot make a board.
#include "game/ClassicModeData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DataAsset.h"
#include "platform/Assets.h"
#include "platform/Random.h"

namespace rb {
namespace {

constexpr int kColumns = ClassicModeData::kColumns;

ClassicModeData FromText(const std::string& text) {
  ClassicModeData data;
  auto json = ParseJson(text, "test");
  EXPECT_TRUE(json.has_value());
  if (json) data.LoadAsset(*json, "stages.json");
  return data;
}

// One stage for every turn: `items` and `others` as JSON lists.
std::string OneStage(const std::string& items, const std::string& others = "[]",
                     const std::string& ids = "[1, 22]") {
  return R"({"classicModeInfos": [{"level": 200, "normalBlock": {"blockIds": )" + ids +
         R"(, "normalBlockItemInfo": )" + items + R"(}, "otherBlock": )" + others + "}]}";
}

// The cells of the row the generator just appended.
std::vector<int> LastRow(const std::vector<int>& list) {
  return {list.end() - kColumns, list.end()};
}

TEST(ClassicModeDataTest, RowOfFiveSingleAndTwoDoubleCellsHoldsLivesTAndTwoT) {
  Random::Seed(11);
  ClassicModeData data = FromText(OneStage(R"([{"numberX": 5, "numberY": 2, "percent": 100}])"));
  ASSERT_TRUE(data.IsPlayable());
  data.CleanBlock();
  std::vector<int> emptyAt;  // where the empty cells fell, row after row
  for (int turn = 1; turn <= 40; ++turn) {
    data.blockTargets.clear();
    data.OnBoardChanged(turn);
    const std::vector<int> ids = LastRow(data.IDs), values = LastRow(data.Values);
    int single = 0, doubled = 0, empty = 0;
    for (int c = 0; c < kColumns; ++c) {
      if (ids[c] == 0) {
        ++empty;
        emptyAt.push_back(c);
        continue;
      }
      EXPECT_TRUE(ids[c] == 1 || ids[c] == 22) << ids[c];
      single += values[c] == turn;
      doubled += values[c] == 2 * turn;
    }
    EXPECT_EQ(single, 5) << "turn " << turn;
    EXPECT_EQ(doubled, 2) << "turn " << turn;
    EXPECT_EQ(empty, 2) << "turn " << turn;
  }
  // Shuffled: the empty cells are not always the last two.
  EXPECT_TRUE(std::any_of(emptyAt.begin(), emptyAt.end(), [](int c) { return c < 7; }));
}

TEST(ClassicModeDataTest, OnlyIdsOfTheFirstStageAreDoubled) {
  Random::Seed(5);
  // Id 30 is ordinary in the second stage only: its cells keep life t.
  ClassicModeData data = FromText(R"({"classicModeInfos": [
      {"level": 1, "normalBlock": {"blockIds": [1], "normalBlockItemInfo": [
          {"numberX": 1, "numberY": 0, "percent": 100}]}},
      {"level": 200, "normalBlock": {"blockIds": [30], "normalBlockItemInfo": [
          {"numberX": 0, "numberY": 8, "percent": 100}]}}]})");
  ASSERT_TRUE(data.IsPlayable());
  data.CleanBlock();
  for (int turn = 1; turn <= 30; ++turn) {
    data.blockTargets.clear();
    data.OnBoardChanged(turn);
    const std::vector<int> ids = LastRow(data.IDs), values = LastRow(data.Values);
    for (int c = 0; c < kColumns; ++c) {
      if (ids[c] == 30) {
        EXPECT_EQ(values[c], turn);
      }
      if (ids[c] == 1 && turn > 1) {
        EXPECT_EQ(values[c], 2 * turn);
      }
    }
  }
}

TEST(ClassicModeDataTest, ASpecialCategoryGainsTwoPointsAWhileAwayAndDropsBackWhenItFires) {
  Random::Seed(3);
  // Percent 5 and the pity bonus: the chance of each row is 5 + 2 x (rows since it last fired).
  ClassicModeData data = FromText(OneStage(R"([{"numberX": 3, "numberY": 0, "percent": 100}])",
                                           R"([{"percent": 5, "blocks": [7]}])"));
  ASSERT_TRUE(data.IsPlayable());
  data.CleanBlock();
  std::vector<int> chances;  // the chance each row was drawn with
  int fires = 0, expected = 7;
  for (int turn = 1; turn <= 120; ++turn) {
    const int before = data.bonusPercent[0];
    data.blockTargets.clear();
    data.OnBoardChanged(turn);
    const int chance = 5 + before + ClassicModeData::kPityStep;
    chances.push_back(chance);
    ASSERT_EQ(chance, expected) << "turn " << turn;
    const std::vector<int> ids = LastRow(data.IDs);
    const bool fired = std::count(ids.begin(), ids.end(), 7) == 1;
    if (fired) {
      ++fires;
      EXPECT_EQ(data.bonusPercent[0], 0);
      expected = 7;
    } else {
      EXPECT_EQ(std::count(ids.begin(), ids.end(), 7), 0);
      EXPECT_EQ(data.bonusPercent[0], before + ClassicModeData::kPityStep);
      expected = chance + 2;
    }
    // The only category is the last: its brick takes no ordinary cell's place.
    EXPECT_EQ(kColumns - std::count(ids.begin(), ids.end(), 0), fired ? 4 : 3);
  }
  EXPECT_GE(fires, 5);
  EXPECT_NE(std::find(chances.begin(), chances.end(), 11), chances.end());
}

TEST(ClassicModeDataTest, ACategoryBeforeTheLastTakesAnOrdinaryCellsPlace) {
  Random::Seed(9);
  // Both categories always fire: the breaker replaces one of the four ordinary cells, the
  // pickup (the last category) is added on top.
  ClassicModeData data = FromText(OneStage(R"([{"numberX": 4, "numberY": 0, "percent": 100}])",
                                           R"([{"percent": 100, "blocks": [7]},
                                               {"percent": 100, "blocks": [21]}])"));
  data.CleanBlock();
  for (int turn = 1; turn <= 20; ++turn) {
    data.blockTargets.clear();
    data.OnBoardChanged(turn);
    const std::vector<int> ids = LastRow(data.IDs);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 7), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 21), 1);
    EXPECT_EQ(kColumns - std::count(ids.begin(), ids.end(), 0), 5) << "turn " << turn;
  }
}

TEST(ClassicModeDataTest, BoardHasTwoHundredRowsTopFirstAboveEightEmptyOnes) {
  Random::Seed(21);
  ClassicModeData data = FromText(OneStage(R"([{"numberX": 2, "numberY": 1, "percent": 100}])"));
  const ClassicModeData::Board board = data.GetBoard();
  const int rows = ClassicModeData::kRows + ClassicModeData::kEmptyRows;
  ASSERT_EQ(board.ids.size(), static_cast<size_t>(rows * kColumns));
  ASSERT_EQ(board.values.size(), board.ids.size());
  for (int r = 0; r < rows; ++r) {
    const int turn = ClassicModeData::kRows - r;  // data row 0 is turn 200
    int bricks = 0;
    for (int c = 0; c < kColumns; ++c) {
      const size_t k = static_cast<size_t>(r * kColumns + c);
      if (turn <= 0) {
        EXPECT_EQ(board.ids[k], 0) << "row " << r;
        continue;
      }
      if (board.ids[k] == 0) continue;
      ++bricks;
      EXPECT_TRUE(board.values[k] == turn || board.values[k] == 2 * turn) << "row " << r;
    }
    if (turn > 0) {
      EXPECT_EQ(bricks, 3) << "row " << r;
    }
  }
  // A second board starts over: same size, not appended.
  EXPECT_EQ(data.GetBoard().ids.size(), static_cast<size_t>(rows * kColumns));
}

TEST(ClassicModeDataTest, MostCellsCountsWhatEverySetOfFiringCategoriesAdds) {
  const struct {
    int x, y, categories, most;
  } cases[] = {
      {5, 2, 0, 7},  {5, 2, 1, 8},  // the last category adds a cell
      {5, 2, 2, 8},                 // the first takes an ordinary cell, the last adds one
      {5, 2, 3, 9},  {0, 0, 2, 2},  // no ordinary cell to give up
      {6, 2, 3, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassicModeData::MostCells({c.x, c.y, 100}, c.categories), c.most)
        << c.x << "+" << c.y << " with " << c.categories;
}

TEST(ClassicModeDataTest, StagesThatCannotMakeABoardAreRefusedWithTheirPlace) {
  const std::string item = R"([{"numberX": 3, "numberY": 1, "percent": 100}])";
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {R"({"classicModeInfos": [{"level": 150, "normalBlock": {"blockIds": [1],
          "normalBlockItemInfo": )" +
           item + "}}]}",
       "stages.json: classicModeInfos[0].level: the stages end at turn 150"},
      {OneStage(item, "[]", "[]"), "stages.json: classicModeInfos[0].normalBlock.blockIds: empty"},
      {OneStage(item, R"([{"percent": 5, "blocks": []}])"),
       "stages.json: classicModeInfos[0].otherBlock[0].blocks: empty id list"},
      {OneStage(R"([{"numberX": 3, "percent": "50%"}])"),
       "classicModeInfos[0].normalBlock.normalBlockItemInfo[0].percent: not a percentage"},
      {OneStage(item, R"([{"percent": "often", "blocks": [7]}])"),
       "classicModeInfos[0].otherBlock[0].percent: not a percentage"},
      {OneStage(item, R"([{"percent": 1, "blocks": [7]}, {"percent": 1, "blocks": [8]},
                          {"percent": 1, "blocks": [18]}, {"percent": 1, "blocks": [21]}])"),
       "classicModeInfos[0].otherBlock: 4 special categories; a stage has at most 3"},
      {OneStage(R"([{"numberX": 6, "numberY": 2, "percent": 100}])",
                R"([{"percent": 5, "blocks": [7]}, {"percent": 5, "blocks": [18]},
                    {"percent": 100, "blocks": [21]}])"),
       "normalBlockItemInfo[0]: numberX 6 + numberY 2 with 3 special categories make rows of up "
       "to 10 cells; a row holds 9"},
      {OneStage(R"([{"numberX": -1, "percent": 100}])"),
       "normalBlockItemInfo[0].numberX: not a whole number of 0 or more"},
      {R"({"stages": []})", "stages.json: classicModeInfos: no stages"},
      {R"([1, 2])", "stages.json: the whole asset: not an object"},
  };
  for (const auto& c : cases) {
    ClassicModeData data = FromText(c.text);
    const std::vector<std::string> problems = data.Problems();
    ASSERT_FALSE(problems.empty()) << c.problem;
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    EXPECT_FALSE(data.IsPlayable());
  }
}

TEST(ClassicModeDataTest, ShippedStagesCoverTwoHundredTurnsAndIntroduceEverySpecialKind) {
  auto data = LoadDataAsset<ClassicModeData>(ClassicModeData::kAsset);
  ASSERT_TRUE(data);
  const std::vector<std::string> problems = data->Problems();
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_FALSE(data->classicModeInfos.empty());
  EXPECT_GE(data->classicModeInfos.back().level, ClassicModeData::kRows);
  // Breakers, lasers and pickups each join at some stage, and never leave once in.
  for (const std::vector<int>& kind : {std::vector<int>{7, 8, 9, 10}, {18, 19, 20}, {21}}) {
    int firstStage = -1;
    for (size_t i = 0; i < data->classicModeInfos.size(); ++i) {
      bool has = false;
      for (const OtherBlockInfo& other : data->classicModeInfos[i].otherBlock)
        for (int id : other.blocks) has |= std::find(kind.begin(), kind.end(), id) != kind.end();
      if (has && firstStage < 0) firstStage = static_cast<int>(i);
      if (firstStage >= 0) {
        EXPECT_TRUE(has) << "stage " << i << " drops id " << kind.front();
      }
    }
    EXPECT_GE(firstStage, 0) << "id " << kind.front() << " never appears";
  }
  // Rows get fuller from stage to stage: the expected ordinary life per row never falls.
  double last = 0;
  for (const ClassicModeInfo& stage : data->classicModeInfos) {
    double life = 0, weights = 0;
    for (const NormalBlockItemInfo& item : stage.normalBlock.normalBlockItemInfo) {
      life += item.percent * (item.numberX + 2 * item.numberY);
      weights += item.percent;
    }
    EXPECT_GE(life / weights, last) << "stage ending at " << stage.level;
    last = life / weights;
  }
}

}  // namespace
}  // namespace rb
